/*
 * Builds both the notice and the message box from the same framed cards and hangs them in the
 * director's overlay. A notice removes itself through its action sequence, while a message box
 * stays until a button takes it down. In the box, touch priorities decide who gets a press.
 */
#include "desktop/HostBox.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/nodes/HXLayer.h"

namespace kovra {

namespace {

constexpr int noticeTag = 1;
constexpr float noticeSeconds = 5;
constexpr Rgba paper{255, 246, 236, 245};
constexpr Rgba rose{242, 99, 159, 255};
constexpr Rgba plum{122, 59, 98, 255};
// Ahead of every listener of the game.
constexpr int boxPriority = -1000000;

// A framed card that fits its text, placed by its centre.
HXLayer* card(const std::string& text, Rgba fill, Rgba ink, Vec2 margin) {
    Label* label = Label::createWithSystemFont(text, "Quicksand", 28);
    label->setMaxLineWidth(windowSize().width * 0.7f);
    label->setAlignment(HAlign::Center);
    label->setTextColor(ink);
    // The margin counts on both sides: a label of 300 by 40 with margins 30 and 18 makes a card of
    // 360 by 76. The rim then leaves 352 by 68 for the fill.
    const Vec2 size = label->contentSize().toVec() + 2.0f * margin;
    constexpr float rim = 4;

    HXLayer* layer = HXLayer::create();
    layer->setContentSize({size.x, size.y});
    layer->setIgnoresAnchorForPosition(false);
    layer->addChild(ColorLayer::create(rose, {size.x, size.y}));
    Node* inside = ColorLayer::create(fill, {size.x - 2 * rim, size.y - 2 * rim});
    inside->setPosition(rim, rim);
    layer->addChild(inside);
    label->setPosition(size / 2.0f);
    layer->addChild(label);
    return layer;
}

void catchTaps(HXLayer* layer, int priority, HXTouchCallback onTap) {
    layer->setTouchPriority(priority);
    layer->noClickMoveEffect()->setOnClick(std::move(onTap));
}

} // namespace

void showNotice(const std::string& text) {
    Node* overlay = director().overlay();
    overlay->removeChildWithTag(noticeTag);
    HXLayer* notice = card(text, paper, plum, {30, 18});
    // Half the card's height is taken off too, so its top edge stays 110 below the window's top
    // however many lines the text has.
    notice->setPosition(windowSize().width / 2, windowSize().height - 110 - notice->contentSize().height / 2);
    notice->runAction(sequence(delay(noticeSeconds), fadeOut(0.4f), removeSelf()));
    overlay->addChild(notice, 0, noticeTag);
}

void showMessageBox(const std::string& text, const std::vector<std::string>& buttons,
                    std::function<void(int)> onButton) {
    constexpr float buttonPitch = 240;
    const Vec2 centre = windowSize().center();
    Node* box = ColorLayer::create({plum.rgb(), 130});
    HXLayer* shield = HXLayer::create();
    // The empty callback is enough: the shield has only to take the press.
    catchTaps(shield, boxPriority, [] {});
    box->addChild(shield);

    HXLayer* message = card(text, paper, plum, {60, 44});
    message->setPosition(centre + Vec2(0, 50));
    box->addChild(message);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        HXLayer* button = card(buttons[i], rose, Rgb::white(), {44, 20});
        // Spreads the buttons evenly about the centre: two stand at -120 and 120, three at -240, 0
        // and 240.
        button->setPosition(centre.x + (i - (buttons.size() - 1) / 2.0f) * buttonPitch,
                            message->boundingBox().y - 60);
        // One ahead of the shield, which would otherwise take the press.
        catchTaps(button, boxPriority - 1, [=] {
            box->removeFromParent();
            onButton(i);
        });
        box->addChild(button);
    }
    director().overlay()->addChild(box);
}

} // namespace kovra
