// The side menu: a panel that slides in from the right with a list of items. It passes its cells' events to
// the scene, remembers what the scene placed from it, and asks for a finger hint while nothing happens.
#pragma once

#include "core/menus/ScrollItem.h"
#include "engine/render/Pictures.h"
#include "framework/scroll/HXScrollLayer.h"

namespace kovra {

class ScrollLayer : public HXLayer, public ScrollEvents {
public:
    using FingerCallback = std::function<void(Vec2 from, Vec2 to, int z, int repeats, float interval)>;

    // The cells are the rows prefix + 001 and on. The menu starts hidden and off screen; with `rollIn` its
    // first showing scrolls through the list from the end.
    static ScrollLayer* create(const std::string& prefix, ScrollDragDir direction, int count, bool clickable,
                               bool rollIn);
    // The pictures that such a menu shows and those that its cells put into the scene. The menu holds them
    // while it lives; a scene that will make one adds them to its own.
    static Pictures pictures(const std::string& prefix, int count);
    using HXLayer::init;
    virtual bool init(const std::string& prefix, ScrollDragDir direction, int count, bool clickable,
                      bool rollIn);
    void initScrollLayer(const std::string& prefix, ScrollDragDir direction, int count, bool clickable,
                         bool rollIn);

    // Where a new menu waits for its first showing, in the space of the layout: beyond the right edge of the
    // window, `drop` below its middle.
    static Vec2 parkingPlace(const Node* layout, float drop = 300, float beyondEdge = 300);

    // `show` acts only on a hidden menu and `hide`, which leaves the tab in reach, only on a shown one.
    void show(float wait = 0);
    void hide(float wait, bool enabled);
    void moveOutSideScene(float wait, bool enabled);
    bool getScrollIsShowed() const { return layerStatus_ == Status::Shown; }
    // Where dragged copies go.
    Node* getSceneJson() const { return parent(); }
    HXScrollLayer* getList() const { return list_; }

    // Null for an index without a cell.
    ScrollItem* getItemFromIndex(int index) const;
    int getItemChildCount() const { return static_cast<int>(items_.size()); }
    int getItemSelectIndex() const { return selectIndex_; }
    int getSelectIndex() const { return selectIndex_; }
    void setSelectIndex(int index) { selectIndex_ = index; }
    void initItemSelectFromIndex(int index);

    // The sprites that the scene placed. While the menu deals with cancelling, its cancel cell removes the
    // newest, and a full stack refuses taps and drops.
    void addNodeIntoStack(HXSprite* sprite) { stack_.emplace_back(sprite); }
    int getPutIntoStackNodeNumber() const { return static_cast<int>(stack_.size()); }
    void deleteNodeFromStackTop();
    // Leaves the sprite in the scene.
    void deleteNodeFromInStack(const HXSprite* sprite);
    bool getDealCancel() const { return dealCancel_; }
    void setDealCancel(bool deals) { dealCancel_ = deals; }
    int getStackMaxNum() const { return stackMaxNum_; }
    void setStackMaxNum(int capacity) { stackMaxNum_ = capacity; }

    // The finger hint, in world space. A zero start is the menu, a zero end the centre of the window.
    void setScrollLayerFingerTipsPos(Vec2 to, Vec2 from, int z, int repeats, float interval);
    void setMoveFingerTipsEvent(FingerCallback callback) { moveFinger_ = std::move(callback); }
    void setHideFingerEvent(std::function<void()> callback) { hideFinger_ = std::move(callback); }
    void startShowFingerTimer(float seconds);
    void showFingerTips();
    void doMoveFingerTipsEvent(Vec2 from, Vec2 to, int z, int repeats, float interval);
    void stopFingerTips();
    void pauseScrollLayerShowFinger() { pauseFinger_ = true; }
    void resumeScrollLayerShowFinger();
    Vec2 getFromPosFinger() const { return fromPosFinger_; }
    void setFromPosFinger(Vec2 point) { fromPosFinger_ = point; }
    Vec2 getToPosFinger() const { return toPosFinger_; }
    void setToPosFinger(Vec2 point) { toPosFinger_ = point; }
    int getFingerZorder() const { return fingerZorder_; }
    void setFingerZorder(int z) { fingerZorder_ = z; }
    int getFingerRepeatCount() const { return fingerRepeatCount_; }
    void setFingerRepeatCount(int repeats) { fingerRepeatCount_ = repeats; }
    float getFingerInterval() const { return fingerInterval_; }
    void setFingerInterval(float seconds) { fingerInterval_ = seconds; }
    bool getPauseFinger() const { return pauseFinger_; }
    void setPauseFinger(bool paused) { pauseFinger_ = paused; }

    void setFailedSelectItemEvent(ScrollCallback callback) { failed_ = std::move(callback); }
    bool doEventScrollItemTouchAble(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) override;
    bool doEventScrollItemMovingCollision(ScrollItem* cell, HXTouchEvent* event,
                                          HXScrollLayer* list) override;
    void doEventScrollItemClick(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) override;
    void doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) override;
    void doEventClickCancelItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) override;
    void doEventStarShowFingerTimer();

private:
    enum class Status { Showing = 1, Shown, Hiding, Hidden };

    bool initBgSprite();
    HXScrollItems creatScrollItem(int count, const std::string& prefix, ScrollDragDir direction,
                                  bool clickable);
    Vec2 placeAtRightEdge(float offset) const;
    Action* slideOut(float wait, bool enabled, float offset);
    void beginShowLayer();
    void endShowLayer();
    void beginHideLayer();
    void endHideLayer();
    void onClickSwitchSprite();
    bool isStackFull() const { return dealCancel_ && getPutIntoStackNodeNumber() >= stackMaxNum_; }

    // Its `pictures`, from its making on: the purge after a tap spares the other tab, the chosen cell's frame
    // and what a cell puts into the scene.
    HeldPictures held_;
    Weak<HXSprite> switchTab_;
    Weak<HXScrollLayer> list_;
    std::vector<Weak<ScrollItem>> items_;
    Status layerStatus_ = Status::Hidden;
    bool rollIn_ = false;
    int selectIndex_ = -1;

    std::vector<Weak<HXSprite>> stack_;
    bool dealCancel_ = false;
    int stackMaxNum_ = 100;

    Vec2 fromPosFinger_;
    Vec2 toPosFinger_;
    int fingerZorder_ = 1000;
    int fingerRepeatCount_ = 2;
    float fingerInterval_ = 1;
    bool pauseFinger_ = false;
    std::int64_t lastHintTime_ = 0;
    FingerCallback moveFinger_;
    std::function<void()> hideFinger_;
};

} // namespace kovra
