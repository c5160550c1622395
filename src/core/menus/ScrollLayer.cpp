/*
 * Builds the panel from frame, overlay, tab and list, and slides it between hidden and shown. The
 * state changes in calls placed inside the slide's sequence, after its wait and at its end, so the
 * tab answers only while the panel rests in one of the two end states. Events from the cells pass
 * through overrides that stop the hint, refuse a full stack or note the chosen index before
 * ScrollEvents gets them. The hint timer starts when the panel has arrived and stops on a touch or
 * when the panel leaves.
 */
#include "core/menus/ScrollLayer.h"

#include "core/app/Common.h"
#include "core/state/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr char framePicture[] = "game/03_minigame/common/ui/frame003.png";
constexpr char overlayPicture[] = "game/03_minigame/common/ui/frame003_l.png";
constexpr char closedTab[] = "game/03_minigame/common/ui/down.png";
constexpr char openTab[] = "game/03_minigame/common/ui/up.png";
constexpr int listZ = 50;
constexpr int overlayZ = 100;
constexpr int tabZ = 200;
constexpr int slideOutTag = 5596;
constexpr float listMargin = 35;
constexpr float slideTime = 0.5f;

// Where the panel's centre stands, from the right edge of the window.
constexpr float shownOffset = -70;
constexpr float tuckedOffset = 50;
constexpr float outsideOffset = 150;
constexpr float startOffset = 300;

constexpr char fingerTimer[] = "showFingerTips";
constexpr float hintPeriod = 6;
// With a tick each 6 s, this gap drops every other one: a hint at 6 s, none at 12 s (6 s after the
// last), the next at 18 s (12 s after it).
constexpr std::int64_t leastHintGapMs = 9000;

} // namespace

ScrollLayer* ScrollLayer::create(const std::string& prefix, ScrollDragDir direction, int count,
                                 bool clickable, bool rollIn) {
    return makeAndInit<ScrollLayer>(prefix, direction, count, clickable, rollIn);
}

Pictures ScrollLayer::pictures(const std::string& prefix, int count) {
    Pictures files{framePicture, overlayPicture, closedTab, openTab};
    for (int i = 0; i < count; ++i) {
        files.add(ScrollItem::pictures(prefix, i));
        // Cells count from 0 but rows from 1, so cell 0 belongs to row prefix + 001.
        const auto* row =
            ConfigDataTemplate<ScrollItemTemplate>::find(HXUtils::stringAddInt(prefix, i + 1, 3));
        // An item file need not be a picture; one without the .png ending is left out.
        if (row && row->itemFile.ends_with(".png")) files.add(row->itemFile);
    }
    return files;
}

bool ScrollLayer::init(const std::string& prefix, ScrollDragDir direction, int count, bool clickable,
                       bool rollIn) {
    // The background comes first, because the list takes its size and place from the content size
    // set there.
    if (!HXLayer::init() || !initBgSprite()) return false;
    initScrollLayer(prefix, direction, count, clickable, rollIn);
    return true;
}

bool ScrollLayer::initBgSprite() {
    HXSprite* frame = HXSprite::create(framePicture);
    HXSprite* overlay = HXSprite::create(overlayPicture);
    switchTab_ = HXSprite::create(closedTab);
    if (!frame || !overlay || !switchTab_) return false;
    const Size size = frame->contentSize();
    setContentSize(size);
    // From here on the position means the panel's centre, which the offsets from the window's edge
    // count on.
    setIgnoresAnchorForPosition(false);
    setPosition(size.width + 200, size.height / 2 - 80);

    frame->setPosition(size.center());
    addChild(frame);
    overlay->setPosition(size.center());
    addChild(overlay, overlayZ);
    switchTab_->setPosition(-5, 420);
    switchTab_->noClickMoveEffect()->setOnClick([this] { onClickSwitchSprite(); });
    addChild(switchTab_, tabZ);
    return true;
}

// Can be called again to change the rows. The list, cells and held pictures are replaced, while
// the panel's state, chosen index and stack stay as they are. With `rollIn` the new list is
// disabled until `endShowLayer` has rolled it.
void ScrollLayer::initScrollLayer(const std::string& prefix, ScrollDragDir direction, int count,
                                  bool clickable, bool rollIn) {
    if (list_) list_->removeFromParent();
    held_.release();
    held_.hold(pictures(prefix, count));
    rollIn_ = rollIn;
    const Size size = contentSize();
    list_ = HXVScrollLayer::create();
    list_->setPosition(size.center());
    list_->initWithItems(creatScrollItem(count, prefix, direction, clickable),
                         {0, listMargin, size.width, size.height - 2 * listMargin}, {}, false, 255,
                         Rgb::white(), false);
    addChild(list_, listZ);
    if (!rollIn) return;
    list_->setEnabled(false, true);
    list_->setPositionY(list_->getMaxPosition());
}

HXScrollItems ScrollLayer::creatScrollItem(int count, const std::string& prefix, ScrollDragDir direction,
                                           bool clickable) {
    items_.clear();
    HXScrollItems entries;
    for (int i = 0; i < count; ++i) {
        ScrollItem* cell = ScrollItem::creat(this, prefix, i, direction, clickable);
        // A failed cell keeps its place as null, so that positions here still match the row
        // numbers. If the second of three rows fails, `items_` has three entries and the list two.
        items_.emplace_back(cell);
        if (!cell) continue;
        const ScrollItemTemplate& row = cell->getRow();
        entries.emplace_back(HXScrollItem::create(cell, 0, cell->contentSize().height + row.cellHeightAdd));
        if (HXUtils::isSmallScreen()) cell->setOffsetWhenDragOut({row.dragOffsetX, row.dragOffsetY});
    }
    return entries;
}

// In a window of 960 by 640 the defaults give the world point (1260, 20), which is then turned
// into the layout's space.
Vec2 ScrollLayer::parkingPlace(const Node* layout, float drop, float beyondEdge) {
    const Size window = windowSize();
    return layout->toNode({window.width + beyondEdge, window.height / 2 - drop});
}

// The place is worked out when a slide is built, not while it runs. In a window 960 wide the
// centre stands at x = 890 when shown and 1010 when tucked away.
Vec2 ScrollLayer::placeAtRightEdge(float offset) const {
    const Vec2 place(windowSize().width + offset, windowSize().height / 2 - 95);
    return parent() ? parent()->toNode(place) : place;
}

void ScrollLayer::show(float wait) {
    // The state stays Hidden during the wait, so a second call in that time gets through and
    // starts the wait anew.
    if (layerStatus_ != Status::Hidden) return;
    switchTab_->loadSpriteTexture(openTab);
    setPosition(placeAtRightEdge(startOffset));
    saveCurrentPosition();
    if (rollIn_) list_->setPositionY(list_->getMaxPosition());
    stopAllActions();
    runAction(sequence(delay(wait), call([this] { beginShowLayer(); }),
                       ease(Ease::BackOut, moveTo(slideTime, placeAtRightEdge(shownOffset))),
                       call([this] { endShowLayer(); })));
}

void ScrollLayer::beginShowLayer() {
    layerStatus_ = Status::Showing;
    if (HXUtils::canClick("playScrollShowSound", 500)) Common::sound.play("Common:0002");
}

void ScrollLayer::endShowLayer() {
    layerStatus_ = Status::Shown;
    // Reads the flag and clears it in one step, so later showings leave the list where it is.
    if (std::exchange(rollIn_, false)) {
        list_->stopAllActions();
        // The menu runs the last step, so that a list that is touched and settled meanwhile is still freed.
        list_->runAction(sequence(
            delay(0.5f), ease(Ease::SineOut, moveTo(0.5f, {list_->position().x, list_->getMinPosition()}))));
        // One second covers the half second of delay and the half second of rolling above.
        scheduleOnce("endRollIn", 1, [this] { list_->setEnabled(true, true); });
    }
    startShowFingerTimer(hintPeriod);
}

void ScrollLayer::hide(float wait, bool enabled) {
    if (layerStatus_ != Status::Shown) return;
    switchTab_->loadSpriteTexture(closedTab);
    slideOut(wait, enabled, tuckedOffset);
}

// Unlike `hide` this works in any state, even halfway through a showing. The tag makes a repeated
// call do nothing while the slide is under way.
void ScrollLayer::moveOutSideScene(float wait, bool enabled) {
    if (!actionWithTag(slideOutTag)) slideOut(wait, enabled, outsideOffset)->setTag(slideOutTag);
}

Action* ScrollLayer::slideOut(float wait, bool enabled, float offset) {
    // Touch is switched at once, but the state changes only after the wait; until then a shown
    // panel still counts as shown.
    setEnabled(enabled, true);
    stopAllActions();
    return runAction(sequence(delay(wait), call([this] { beginHideLayer(); }),
                              ease(Ease::BackIn, moveTo(slideTime, placeAtRightEdge(offset))),
                              call([this] { endHideLayer(); })));
}

void ScrollLayer::beginHideLayer() {
    stopFingerTips();
    layerStatus_ = Status::Hiding;
}

void ScrollLayer::endHideLayer() {
    layerStatus_ = Status::Hidden;
    // Stopped a second time because `doEventStarShowFingerTimer` can start the timer in any state,
    // also during the slide.
    stopFingerTips();
}

void ScrollLayer::onClickSwitchSprite() {
    if (layerStatus_ == Status::Hidden) {
        show(0);
    } else if (layerStatus_ == Status::Shown) {
        Common::sound.play("Common:button");
        hide(0, true);
    }
}

ScrollItem* ScrollLayer::getItemFromIndex(int index) const {
    return index >= 0 && index < getItemChildCount() ? items_[index].get() : nullptr;
}

// The selection is passed on with a null event, so a callback for it must not count on a touch.
void ScrollLayer::initItemSelectFromIndex(int index) {
    ScrollItem* cell = getItemFromIndex(index);
    if (!cell) return;
    cell->setItemSelect(true);
    doEventSelectScrollItem(cell, nullptr, list_);
}

void ScrollLayer::deleteNodeFromStackTop() {
    if (stack_.empty()) return;
    HXSprite* newest = stack_.back();
    stack_.pop_back();
    if (newest) {
        newest->setVisible(false);
        newest->removeFromParent();
    }
    GameManager::removeUnusedDataAndTexture();
}

// Removes every entry for the sprite, should it have been added more than once.
void ScrollLayer::deleteNodeFromInStack(const HXSprite* sprite) {
    std::erase_if(stack_, [sprite](const HXSprite* entry) { return entry == sprite; });
}

// Takes the end before the start, the reverse of `doMoveFingerTipsEvent`. Both are points, so the
// compiler won't notice a swap.
void ScrollLayer::setScrollLayerFingerTipsPos(Vec2 to, Vec2 from, int z, int repeats, float interval) {
    toPosFinger_ = to;
    fromPosFinger_ = from;
    fingerZorder_ = z;
    fingerRepeatCount_ = repeats;
    fingerInterval_ = interval;
}

void ScrollLayer::startShowFingerTimer(float seconds) {
    schedule(fingerTimer, seconds, [this](float) { showFingerTips(); });
}

void ScrollLayer::showFingerTips() {
    doMoveFingerTipsEvent(fromPosFinger_, toPosFinger_, fingerZorder_, fingerRepeatCount_, fingerInterval_);
}

void ScrollLayer::doMoveFingerTipsEvent(Vec2 from, Vec2 to, int z, int repeats, float interval) {
    if (!moveFinger_ || !getScrollIsShowed() || !isVisible() || pauseFinger_) return;
    // Tested after the other conditions, so that a hint refused by them leaves the time of the
    // last one unchanged.
    if (HXUtils::millisecond() - lastHintTime_ < leastHintGapMs) return;
    lastHintTime_ = HXUtils::millisecond();
    moveFinger_(from == Vec2() ? worldPosition() : from, to == Vec2() ? windowSize().center() : to, z,
                repeats, interval);
}

void ScrollLayer::stopFingerTips() {
    unschedule(fingerTimer);
    // Forgets the last hint, so a restarted timer need not wait out the gap.
    lastHintTime_ = 0;
    if (hideFinger_) hideFinger_();
}

void ScrollLayer::resumeScrollLayerShowFinger() {
    pauseFinger_ = false;
    // Counts the gap from now; otherwise a hint could appear right after the pause.
    lastHintTime_ = HXUtils::millisecond();
}

bool ScrollLayer::doEventScrollItemTouchAble(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    // Happens whatever the answer below is. The timer then stays off until something starts it
    // again.
    stopFingerTips();
    return ScrollEvents::doEventScrollItemTouchAble(cell, event, list);
}

bool ScrollLayer::doEventScrollItemMovingCollision(ScrollItem* cell, HXTouchEvent* event,
                                                   HXScrollLayer* list) {
    // A full stack gives false without asking further. With a maximum of 3, the third sprite fills
    // it.
    return !isStackFull() && ScrollEvents::doEventScrollItemMovingCollision(cell, event, list);
}

void ScrollLayer::doEventScrollItemClick(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    if (!isStackFull()) ScrollEvents::doEventScrollItemClick(cell, event, list);
}

void ScrollLayer::doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    // Set first, so that a callback reading the index already gets the new one.
    selectIndex_ = cell->getItemIndex();
    ScrollEvents::doEventSelectScrollItem(cell, event, list);
}

void ScrollLayer::doEventClickCancelItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    // When the menu deals with cancelling, the event ends here and is not passed on.
    if (dealCancel_)
        deleteNodeFromStackTop();
    else
        ScrollEvents::doEventClickCancelItem(cell, event, list);
}

void ScrollLayer::doEventStarShowFingerTimer() {
    startShowFingerTimer(hintPeriod);
}

} // namespace kovra
