/*
 * Builds a menu cell from its table row and turns the touches on its icon into the events of
 * `ScrollEvents`. A touch is first accepted or refused, then followed at each move, then ended as
 * a tap, a drop or nothing. Leaving the list starts a drag: the touched icon turns invisible and
 * keeps following the finger, a copy on the stage follows the icon, and a fresh icon fills the
 * cell. The copy is kept as the icon's user object, so its presence tells a drag from a mere
 * touch. The highlight moves by a notification that carries the chosen cell's index.
 */
#include "core/menus/ScrollItem.h"

#include "core/app/Common.h"
#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"
#include "core/state/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr char menuFrame[] = "game/03_minigame/common/ui/frame007.png";
// What a chosen cell in a menu shows about its icon.
constexpr char chosenFrame[] = "game/03_minigame/common/ui/frame007_l.png";
constexpr char smallFrame[] = "game/03_minigame/common/ui/frame008.png";
constexpr int particleTag = 3679;
constexpr int particleZ = 1000;
constexpr int copyZ = 2000;
constexpr float flyBackSeconds = 0.2f;

// How a drag in one direction is recognised, and how far the icon then keeps from the touch.
struct WayOut {
    bool (HXTouchEvent::*isTaken)(float ratio, float tolerance, float distance) const;
    // Keeps the item clear of the finger.
    Vec2 lead;
};

// In the order of ScrollDragDir.
const WayOut waysOut[] = {
    {&HXTouchEvent::isDragOutLeft, {-30, 0}},
    {&HXTouchEvent::isDragOutRight, {30, 0}},
    {&HXTouchEvent::isDragOutUp, {0, 30}},
    {&HXTouchEvent::isDragOutDown, {0, -30}},
};

// Null as long as this icon has not been dragged out.
HXSprite* copyOf(const Node* icon) {
    return icon ? dynamic_cast<HXSprite*>(icon->userObject()) : nullptr;
}

} // namespace

// Works without creating a cell, so pictures can be held in advance. The index counts from 0 and
// the keys from 1: index 0 looks up number 1. A key without a row gives no pictures.
Pictures ScrollItem::pictures(const std::string& prefix, int index) {
    const auto* row =
        ConfigDataTemplate<ScrollItemTemplate>::find(HXUtils::stringAddInt(prefix, index + 1, 3));
    if (!row) return {};
    return {menuFrame, chosenFrame, row->cancelItem ? ScrollItemTemplate::cancelPicture : row->iconFile};
}

ScrollItem* ScrollItem::creat(ScrollLayer* menu, const std::string& prefix, int index,
                              ScrollDragDir direction, bool clickable) {
    auto* cell = make<ScrollItem>();
    return cell->initCell(menu, prefix, index, direction, clickable) ? cell : nullptr;
}

// Runs after construction, so `hasSmallFrame` already reaches a derived class's override.
bool ScrollItem::initCell(ScrollLayer* menu, const std::string& prefix, int index, ScrollDragDir direction,
                          bool clickable) {
    const std::string key = HXUtils::stringAddInt(prefix, index + 1, 3);
    const auto* row = ConfigDataTemplate<ScrollItemTemplate>::find(key);
    if (!row) reportMissing("menu item", key);
    if (!row || !init()) return false;
    row_ = *row;
    menu_ = menu;
    direction_ = direction;
    itemIndex_ = index;

    frame_ = HXSprite::create(hasSmallFrame() ? smallFrame : menuFrame);
    icon_ = HXSprite::create(row_.cancelItem ? ScrollItemTemplate::cancelPicture : row_.iconFile);
    if (!frame_ || !icon_) return false;
    // The cell takes the frame's unscaled size; `bgScale` changes only what is seen.
    setContentSize(frame_->contentSize());
    setIgnoresAnchorForPosition(false);
    frame_->setPosition(contentSize().center());
    frame_->setScale(row_.bgScale);
    addChild(frame_);

    icon_->setPosition(contentSize().center());
    icon_->setScale(row_.iconScale);
    // Must follow the placing and scaling above. A failed drop flies back to these saved values,
    // and a fresh icon starts from them.
    icon_->saveCurrentProperties();
    addChild(icon_, 0, iconTag);
    listenTo(icon_);
    icon_->setClickAble(clickable);
    icon_->setMoveAble(row_.movable);
    // A cancel cell answers through this click alone; the move and end handlers return early for
    // it.
    if (row_.cancelItem) icon_->setOnClick([this](Node*, HXTouchEvent* event) { _onClickCancelItem(event); });

    // A cell without a menu keeps its callbacks empty for its creator to set.
    if (menu) {
        relayTo(menu);
        fingerTimer_ = [menu] { menu->doEventStarShowFingerTimer(); };
    }
    return true;
}

// Used for the first icon and for each fresh one. The handlers capture their own icon, because
// during a drag the cell has two and `icon_` already means the new one.
void ScrollItem::listenTo(HXSprite* icon) {
    icon->noClickMoveEffect();
    // The list beneath must still scroll.
    icon->setTouchSwallowsTouches(false);
    icon->setOnTouchAble(
        [=, this](Node*, HXTouchEvent* event) { return _onScrollItemTouchAble(icon, event); });
    icon->setOnWillMoveTo(
        [=, this](Node*, HXTouchEvent* event) { return _onScrollItemWillMoveTo(icon, event); });
    icon->setOnTouchEnded([=, this](Node*, HXTouchEvent* event) { _onScrollItemTouchEnded(icon, event); });
}

// The nearest scroll layer above the cell, searched anew at each call; null while the cell is in
// none.
HXScrollLayer* ScrollItem::list() const {
    for (Node* above = parent(); above; above = above->parent()) {
        if (auto* found = dynamic_cast<HXScrollLayer*>(above)) return found;
    }
    return nullptr;
}

HXSprite* ScrollItem::getDraggedCopy() const {
    return copyOf(movingSprite_);
}

// Hands the copy over to the caller. It stops following first, since the icon it follows is
// removed next.
HXSprite* ScrollItem::takeDraggedCopy() {
    HXSprite* copy = getDraggedCopy();
    if (!copy) return nullptr;
    copy->followNode(nullptr);
    movingSprite_->removeFromParent();
    return copy;
}

void ScrollItem::onEnter() {
    HXLayer::onEnter();
    // Observed only while in the scene; `onExit` ends it.
    notifications().observe(this, selectNotification,
                            [this](Object* index) { onSelectScrollItemNotification(index); });
}

void ScrollItem::onExit() {
    notifications().forget(this);
    HXLayer::onExit();
}

void ScrollItem::onSelectScrollItemNotification(Object* payload) {
    const auto* index = dynamic_cast<Boxed<int>*>(payload);
    // Every listening cell gets the same index: for 2, the cell with index 2 lights up and the
    // others go dark. A cell whose menu is not showing ignores it and keeps its state.
    if (index && (!menu_ || menu_->getScrollIsShowed())) setItemSelect(index->value == itemIndex_);
}

// Switches the frame between its plain picture and the one ending in `_l`, which is why `pictures`
// lists both.
void ScrollItem::setItemSelect(bool selected) {
    if (selected)
        frame_->loadSpriteTextureAddSuffix("_", "l");
    else
        frame_->loadSpriteTextureRemoveSuffix("_");
}

float ScrollItem::playItemBounceEffect(Node* node, float step) {
    return PBase::playItemBounceEffect(node, step);
}

// One sparkle stands for `count` claims on it: after a count of 3 the third `removeParticle` takes
// it away.
void ScrollItem::addParticleIntoItem(int count) {
    particleNum_ = count;
    if (Node* sparkle =
            HXUtils::playParticle("particles/warn02.plist", this, particleZ, true, false, icon_->position()))
        sparkle->setTag(particleTag);
}

void ScrollItem::removeParticle() {
    if (--particleNum_ <= 0) removeChildWithTag(particleTag);
}

void ScrollItem::doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    // Posted before the callback, so the highlights have already moved when the menu hears of the
    // choice.
    notifications().post(selectNotification, make<Boxed<int>>(itemIndex_));
    ScrollEvents::doEventSelectScrollItem(cell, event, list);
}

void ScrollItem::doEventStarScrollFingerTimer() {
    if (fingerTimer_) fingerTimer_();
}

bool ScrollItem::_onScrollItemTouchAble(HXSprite* icon, HXTouchEvent* event) {
    // The icon may reach beyond the list's window, where it must not react. A paused list means
    // that another item is being dragged.
    if (!list() || !list()->containsTouchLocation(event->touch) || list()->isScrollPaused()) return false;
    movingSprite_ = icon;
    movingCollide_ = false;
    return doEventScrollItemTouchAble(this, event, list());
}

// The answer says whether the icon may move. Until a copy exists it is false, so the icon stays in
// its place and only the list scrolls.
bool ScrollItem::_onScrollItemWillMoveTo(HXSprite* icon, HXTouchEvent* event) {
    if (row_.cancelItem || !list()) return false;
    if (!copyOf(icon)) {
        if (!list()->isScrollPaused() && hasLeftTheList(*event)) dragOut(icon, event);
        return false;
    }
    // Kept for the end of the touch: `drop` goes by the answer of the last move and does not ask
    // again.
    movingCollide_ = doEventScrollItemMovingCollision(this, event, list());
    if (!movingCollide_) setUserData(nullptr);
    return true;
}

bool ScrollItem::hasLeftTheList(const HXTouchEvent& event) const {
    const auto way = static_cast<std::size_t>(direction_);
    // None is 4 and the table has 4 entries, so it fails the range test and such a cell never
    // leaves its list.
    return way < std::size(waysOut) && (event.*waysOut[way].isTaken)(20, 20, 10);
}

bool ScrollItem::addToStage(HXSprite* copy) {
    Node* stage = menu_ ? menu_->getSceneJson() : nullptr;
    if (stage) stage->addChild(copy, copyZ);
    // Without a stage the answer is false and the drag does not start.
    return stage;
}

void ScrollItem::dragOut(HXSprite* icon, HXTouchEvent* event) {
    HXSprite* copy = HXSprite::create(getItemFilePath());
    // Comes before any change to the list or the icon, so a drag that cannot start leaves both as
    // they were.
    if (!copy || !addToStage(copy)) return;
    // Keeps the list still under the drag until `drop` resumes it, and blocks a second drag
    // meanwhile.
    list()->pauseScroll();
    list()->updateScrollPosition(0, 0);
    const Vec2 lead = waysOut[static_cast<int>(direction_)].lead;
    icon->runAction(moveTo(0.1f, toNode(event->touch.location) + lead + offsetWhenDragOut_));

    copy->setPositionFromNode(icon);
    copy->followNode(icon);
    copy->setScale(0.01f);
    copy->runAction(scaleTo(0.2f, row_.scaleTo));

    // The clone is made while the icon is still visible and has no copy attached.
    creatNewSpriteOnScrollSide(icon);
    icon->setVisible(false);
    // From here on the icon counts as dragged, and its moves are allowed and tested for a hit.
    icon->setUserObject(copy);
    doEventScrollItemDragOutCallBack(this, event, list());
}

void ScrollItem::creatNewSpriteOnScrollSide(HXSprite* icon) {
    HXSprite* fresh = icon->clone(true, true);
    if (!fresh) return;
    listenTo(fresh);
    // The saved place is used because the old icon is already on its way to the finger.
    fresh->setPosition(icon->getSavedPosition());
    fresh->setScale(icon->getSavedScale());
    fresh->saveCurrentProperties();
    fresh->setSavedZOrder(icon->getSavedZOrder());
    fresh->setUserTag(icon->getUserTag());
    addChild(fresh, icon->z(), icon->tag());
    // The old icon stays a child of the cell and lives on as `movingSprite_`.
    icon_ = fresh;
}

void ScrollItem::_onScrollItemTouchEnded(HXSprite* icon, HXTouchEvent* event) {
    if (row_.cancelItem || !list()) return;
    // A callback may take the whole menu out of the scene.
    keepUntilFrameEnd(this);
    keepUntilFrameEnd(list());
    // A touch that ends outside the window or while the list is paused is no tap.
    if (icon->isClickAble() && icon->isClick() && list()->containsTouchLocation(event->touch) &&
        !list()->isScrollPaused()) {
        playItemBounceEffect(icon, bounceStep);
        onTap(event);
        GameManager::removeUnusedDataAndTexture();
        return;
    }
    // Without a copy the touch was neither tap nor drag, such as a scroll, and no event is sent.
    if (copyOf(icon)) drop(icon, event);
    GameManager::removeUnusedDataAndTexture();
    movingSprite_ = nullptr;
    movingCollide_ = false;
}

void ScrollItem::onTap(HXTouchEvent* event) {
    Common::sound.play("Common:button");
    // Selection comes before the click, so the click callback finds the highlight already moved.
    doEventSelectScrollItem(this, event, list());
    doEventScrollItemClick(this, event, list());
    doEventStarScrollFingerTimer();
}

void ScrollItem::drop(HXSprite* icon, HXTouchEvent* event) {
    list()->resumeScroll();
    list()->updateScrollPosition(0, 0);
    // After a hit the copy is left to the collision callback, which can get it with
    // `getDraggedCopy` while it runs.
    if (movingCollide_) {
        doEventSelectScrollItem(this, event, list());
        doEventScrollItemCollisonEnded(this, event, list());
    } else {
        doEventFailedScrollItem(this, event, list());
        // The returning icon must not be caught again, and the short move begun in `dragOut` must
        // not pull against the flight back.
        icon->setEnabled(false);
        icon->stopAllActions();
        icon->runAction(sequence(moveTo(flyBackSeconds, icon->getSavedPosition()), removeSelf()));
        // The copy sees to its own end, for the list may be gone before it.
        copyOf(icon)->runActionDelayRemoveSelf(flyBackSeconds);
    }
    doEventStarScrollFingerTimer();
}

// Posts no selection, so the highlight stays where it is.
void ScrollItem::_onClickCancelItem(HXTouchEvent* event) {
    Common::sound.play("Common:button");
    playItemBounceEffect(icon_, bounceStep);
    doEventStarScrollFingerTimer();
    doEventClickCancelItem(this, event, list());
}

} // namespace kovra
