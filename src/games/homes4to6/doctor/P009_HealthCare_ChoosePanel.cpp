/*
 * Lets the player choose one picture of a given kind from a pop-up and announces the choice. init
 * shows the icon layer that belongs to the kind, hides the other and remembers which notification
 * to send. A touch that ends on an enabled icon closes the panel, stores the picture's file name
 * and posts that notification.
 */
#include "games/homes4to6/doctor/P009_HealthCare_ChoosePanel.h"

#include "core/app/Common.h"
#include "core/state/GameManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

namespace {

using Panel = P009_HealthCare_ChoosePanel;

constexpr int panelTag = 1000;
constexpr char layoutFile[] = "game/json/p009popup.json";

constexpr struct {
    const char* kind;
    const char* layer;
    const char* iconKey;
    const char* notification;
} kindRows[] = {
    {Panel::plasters, "tieicons", "tie00", Panel::plasterChosen},
    {Panel::medicines, "coldpops", "cold00", Panel::medicineChosen},
};

} // namespace

Panel* P009_HealthCare_ChoosePanel::showPanelChoose(const std::string& kind) {
    // A failed init gives null before anything is played or added to the scene.
    auto* panel = makeAndInit<Panel>(kind);
    if (!panel) return nullptr;
    Common::sound.play("Common:popup");
    director().runningScene()->addChild(panel, panel->z(), panelTag);
    panel->show(Animation::Pop);
    return panel;
}

Pictures P009_HealthCare_ChoosePanel::pictures() {
    return HXLayerJsonPreload::picturesOf(layoutFile);
}

bool P009_HealthCare_ChoosePanel::init(const std::string& kind) {
    HXLayerJson* layout = HXLayerJson::create(layoutFile);
    if (!layout) return false;
    centerInWindow(layout);
    for (const auto& row : kindRows) {
        Node* icons = layout->getSubNode(row.layer);
        if (!icons) return false;
        // Both layers must exist, since the one not asked for has to be hidden. An unknown kind
        // hides both and leaves the notification empty.
        icons->setVisible(kind == row.kind);
        if (kind != row.kind) continue;
        notification_ = row.notification;
        for (Node* child : icons->children()) {
            auto* icon = dynamic_cast<HXSprite*>(child);
            // Only sprites whose layout key contains the row's icon key can be chosen; other
            // children of the layer get no listener.
            if (icon && layout->getSubKeyByNode(icon).find(row.iconKey) != std::string::npos)
                addListener(icon);
        }
    }
    return KRModalDialog::init(layout, true);
}

// A finger that slips still chooses the icon on which it came down.
void P009_HealthCare_ChoosePanel::addListener(HXSprite* icon) {
    icon->noClickMoveEffect();
    icon->setTouchSwallowsTouches(false);
    icon->setOnWillMoveTo([] { return false; });
    icon->setOnTouchEnded([this, icon] { onTouchToolEnd(icon); });
}

void P009_HealthCare_ChoosePanel::onTouchToolEnd(const HXSprite* icon) {
    // The panel is already closing.
    if (!icon->isEnabled()) return;
    Common::sound.play("Common:close");
    close();
    // The name must be stored before the notification is posted, so that whoever receives it can
    // read the new choice.
    GameManager::sharedGameManager()->setChooseName(icon->getSpriteFileName());
    notifications().post(notification_);
}

} // namespace kovra
