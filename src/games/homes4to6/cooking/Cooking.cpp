/*
 * Offers free functions for dragging, effects, side menus and hints that keep no state of their
 * own beyond the nodes passed in. A side menu goes through three of them: addSideMenu creates and
 * parks it, onMenuChoice turns both a drop and a tap into one callback, and dismissMenu sends it
 * off. The others can be used singly and in no fixed order.
 */
#include "games/homes4to6/cooking/Cooking.h"

#include "framework/touch/HXActions.h"

namespace kovra {

namespace {

constexpr int menuZ = 100;
constexpr float menuBeyondEdge = 150;
constexpr float hintLeadIn = 0.05f;

} // namespace

bool isCollided(const HXBase* moving, const Node* target) {
    // Null on either side counts as no hit. The moving thing's position is converted to the
    // target's parent, the space in which the target's box is given.
    return moving && target && target->boundingBox().contains(moving->getPositionInNode(target->parent()));
}

void liftFromFinger(Node* thing) {
    Common::sound.play("Common:0015");
    thing->runAction(moveBy(0.1f, {-30, 30}));
}

void sparkleAt(const Node* node, const std::string& name, int tag) {
    playParticle("particles/" + name + ".plist", node->parent(), node->position(), sparkleZ, tag);
}

void pulseOnce(Node* node) {
    PBase::playNodeScaleAni(node, 1, 1.5f);
}

void sendBack(HXBase* thing, std::function<void()> then) {
    thing->setEnabled(false, true);
    thing->restoreSavedPosition(0.3f, false, true, true, 0, std::move(then));
}

void playTimeline(HXLayerJson* layout, const std::string& name, const std::string& soundId,
                  std::function<void()> atEnd) {
    // An empty sound id means a silent start.
    if (!soundId.empty()) Common::sound.play(soundId);
    HXActionTimeline* play = layout->playAnimationOnly(name);
    // Without a timeline to listen to, atEnd is never called, so a caller's next step must not
    // depend on it alone when the name may be absent.
    if (play && atEnd) play->setLastFrameListener(std::move(atEnd));
}

ScrollLayer* addSideMenu(Node* layout, const std::string& prefix, int count, bool rollIn, float drop) {
    ScrollLayer* menu = ScrollLayer::create(prefix, ScrollDragDir::Left, count, true, rollIn);
    // Nothing has been added to the layout at this point, so the caller only has to handle the
    // null.
    if (!menu) return nullptr;
    menu->setPosition(ScrollLayer::parkingPlace(layout, drop, menuBeyondEdge));
    layout->addChild(menu, menuZ);
    return menu;
}

void dismissMenu(ScrollLayer* menu) {
    menu->moveOutSideScene(0.5f, false);
    // Sounds as the half second of sliding out ends. The wait runs on the menu itself.
    menu->runAction(after(0.5f, [] { Common::sound.play("Common:0002"); }));
}

// The choice carries the dragged copy after a drop and null after a tap, so choose has to cope
// with both. It is captured by value in two handlers and therefore copied, while hits has one user
// and is moved.
void onMenuChoice(ScrollLayer* menu, std::function<bool(HXSprite*)> hits,
                  std::function<void(const MenuChoice&)> choose) {
    menu->setScrollItemMovingCollisionEvent([hits = std::move(hits)](ScrollItem* cell) {
        return cell->getDraggedCopy() && hits(cell->getDraggedCopy());
    });
    menu->setScrollItemCollisonEndedEvent([choose](ScrollItem* cell) {
        HXSprite* copy = cell->getDraggedCopy();
        if (!copy) return;
        choose({copy->getSpriteFileName(), cell->getItemIndex(), copy});
        // Hidden only after choose has run, so choose still finds the copy visible where it was
        // dropped.
        copy->setVisible(false);
    });
    menu->setClickScrollItemEvent([choose](ScrollItem* cell) {
        choose({cell->getItemFilePath(), cell->getItemIndex(), nullptr});
    });
}

void restartHint(Node* owner, const std::string& key, float wait, std::function<void()> hint) {
    // One hint at most waits under a key; with a wait of 5 the new one comes after 5.05 s.
    owner->unschedule(key);
    owner->scheduleOnce(key, hintLeadIn + wait, std::move(hint));
}

void hopWhenTapped(HXBase* prop, const std::string& soundId) {
    // Lets callers pass the result of a layout lookup without checking it first.
    if (!prop) return;
    prop->noClickMoveEffect()->setOnClick([soundId](Node* node, HXTouchEvent*) {
        if (!soundId.empty()) Common::sound.play(soundId);
        node->runAction(propHop());
    });
}

} // namespace kovra
