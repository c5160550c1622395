// A row or column of entries that scrolls by moving itself under the finger, freely or page by page, and
// springs back from beyond its ends. The scroll rectangle, in the parent's space, is the window onto it. A
// row moves left to show later entries, a column up. The tag of each entry's node is its index.
#pragma once

#include "engine/actions/Easing.h"
#include "framework/nodes/HXLayer.h"
#include "framework/scroll/HXScrollItem.h"

namespace kovra {

class HXTrackBar;

class HXScrollLayer : public HXLayer {
public:
    using ListCallback = std::function<void(HXScrollLayer*)>;
    using PageCallback = std::function<void(Node* list, int newPage, int oldPage)>;

    // The tag of the action that settles the list or turns its page.
    static constexpr int settleActionTag = 3101;

    // The entries of a page, and the coordinate of the list that shows it, negated for a row. There is no
    // first entry on a page that holds only the tail of one.
    struct PageItems {
        int first = -1;
        int last = -1;
        float position = 0;
    };

    // Snap to pages on release.
    bool pageMode = false;
    // A tap on an entry also selects it.
    bool selectOnClick = false;

    virtual bool isHScrollbox() const = 0;

    // Building. Without a touch rectangle the scroll rectangle serves; opacity 255 with white means no press
    // effect; with `itemTouchRect` an entry that is a layer is hit anywhere in its cell.
    void initWithItems(const HXScrollItems& items, const Rect& scrollRect, std::optional<Rect> touchRect = {},
                       bool lazyLoad = false, int effectOpacity = 255, Rgb effectColor = Rgb::white(),
                       bool clickAble = true, bool itemTouchRect = false, bool clip = true, float space = 0,
                       float firstSpace = 0);
    // Makes entries of the framework children, where they stand.
    void initWithSubNodes(bool clip);
    // The pressed picture of the entries of the next `initWithItems`.
    void setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& file);
    // A background scrolls with the entries; set it after `initWithItems`.
    void setBackground(HXBase* background, float x = 0, float y = 0);
    // Holds a layout's background still behind the window while the list scrolls.
    void lockLayerJsonBackground();

    // The window and the range.
    const Rect& getScrollRect() const { return scrollRect_; }
    const Rect& getTouchRect() const { return touchRect_; }
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length);
    // Hard limits in place of the rubber band.
    void setLimitScroll(bool limited, float afterMax = 0, float beforeMin = 0);
    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const { return startPosition_; }
    Vec2 getLastPagePosition() const;
    // The position at which the entry has just left the window, as far as the range allows.
    float getItemScrollPosition(int index) const;

    // Entries. An index outside the list gives null.
    const HXScrollItems& getItems() const { return items_; }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    HXScrollItem* getItem(int index) const;
    HXScrollItem* getItem(const Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(const Node* node) const { return node->tag(); }
    int getSelectedItem() const { return selectedItem_; }
    int getPreSelectedItem() const { return preSelectedItem_; }
    void setSelectedItem(int index);
    void onItemClick(Node* node, HXTouchEvent* event);

    // Editing. The later entries slide for the duration; then a new node joins the list, at the position that
    // was returned, and the callback runs.
    Vec2 insertItem(int index, HXScrollItem* item, float duration = 0, ListCallback callback = {},
                    float wait = 0);
    Vec2 addItem(HXScrollItem* item, float duration = 0, ListCallback callback = {}, float wait = 0);
    void removeItem(int index, float duration = 0, bool removeNode = true, ListCallback callback = {});
    void removeItem(HXScrollItem* item, float duration = 0, bool removeNode = true,
                    ListCallback callback = {});
    void removeItem(Node* node, float duration = 0, bool removeNode = true, ListCallback callback = {});
    void refreshScrollContent();

    // Pages. Their numbers are floats, because a list that scrolls freely rests between them.
    float getPageCount() const { return pageCount_; }
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    virtual PageItems getPageItems(float page) const;
    HXScrollItem* getCurrentPageFirstItem() const;
    void showPage(float page, bool asyncLoad = true, bool animate = true);
    void showCurrPage(bool animate = true) { showPage(currentPage_, true, animate); }
    void showNextPage() { showPage(currentPage_ + 1); }
    void showPrevPage() { showPage(currentPage_ - 1); }
    void showLast(bool asyncLoad = true, bool animate = true);
    void showPageAndHideOther(float page);
    void loadFirstPageOnce(bool asyncLoad, bool animate);
    void setFirstPageLoaded(bool loaded) { firstPageLoaded_ = loaded; }
    // Loads and shows the entries of the page and its neighbours, and hides the rest.
    void lazyLoadPage(float page, bool async);
    // Off: no dragging and no animation, and the pages wrap round.
    bool getIsPageScrollAni() const { return pageScrollAni_; }
    void setIsPageScrollAni(bool animated);
    HXTrackBar* getPageChangedTrackbar() const;
    void setPageChangedTrackbar(HXTrackBar* trackBar);

    // Settles the list as after a drag of that length and time; (0, 0) only brings it back into its range.
    void updateScrollPosition(float delta = 0, std::int64_t milliseconds = 0);
    void pauseScroll();
    // Takes effect a moment later.
    void resumeScroll();
    bool isScrollPaused() const { return scrollPaused_; }

    void setOnItemClick(HXTouchCallback callback) { onItemClick_ = std::move(callback); }
    void setOnPageChange(PageCallback callback) { onPageChange_ = std::move(callback); }
    void setOnScrollStoped(ListCallback callback) { onScrollStoped_ = std::move(callback); }

    void onEnter() override;
    void update(float dt) override;
    bool containsTouchLocation(const Touch& touch) override;
    bool doEventTouchAble(Node* node, HXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, HXTouchEvent* event) override;
    void doEventMoveEnded(Node* node, HXTouchEvent* event) override;
    virtual void doEventScrollStoped(Node* node);

protected:
    explicit HXScrollLayer(bool horizontal);

private:
    // The index of the coordinate that scrolls.
    int axis() const { return isHScrollbox() ? 0 : 1; }
    // Entries follow each other to the right, or downwards.
    float forward() const { return isHScrollbox() ? 1 : -1; }
    float leadingEdge(const Rect& rect) const { return isHScrollbox() ? rect.x : rect.maxY(); }
    float trailingEdge(const Rect& rect) const { return isHScrollbox() ? rect.maxX() : rect.y; }
    float along(Size size) const { return size.toVec()[axis()]; }
    float axisScale() const { return isHScrollbox() ? scaleX() : scaleY(); }
    float windowLength() const { return along(scrollRect_.size()); }
    float hiddenLength() const { return std::max(contentLength_ - windowLength(), 0.0f); }
    float lastPage() const { return std::max(pageCount_ - 1, 0.0f); }
    // Null outside the list, and for a node that is gone.
    HXBase* entryAt(int index) const;
    // The list's position with the scrolling coordinate replaced.
    Vec2 positionAt(float coordinate) const;
    // The cells before the index, each with a gap, in the list's own units.
    float lengthBefore(int index, float gap) const;

    void useRects(const Rect& scrollRect, const Rect& touchRect);
    float placeInCell(const HXScrollItem& item, float cursor) const;
    Rect cellTouchRect(const HXScrollItem& item, float offset) const;
    void shareTouchesWith(HXBase& entry) const;
    void setUpTaps(HXBase& entry, bool clickAble, int effectOpacity, Rgb effectColor);
    void resetPages();
    void reportPageChange();
    void turnPageAfterDrag(float delta);
    Action* glideTo(float coordinate, float seconds, Ease curve = Ease::SineOut) const;
    void settleWith(Action* moves);
    Vec2 insertionPoint(int index) const;
    void slideEntriesFrom(int index, int tagStep, float distance, float duration, float wait);
    void finishEditLater(const std::string& key, float wait, std::function<void()> step,
                         ListCallback callback);

    // Numbers the timers of all lists.
    static int s_scheduleNo;

    HXScrollItems items_;
    bool builtFromSubNodes_ = false;
    bool lazyLoad_ = false;
    bool pageScrollAni_ = true;
    bool firstPageLoaded_ = false;
    bool scrollPaused_ = false;
    bool limitScroll_ = false;
    Rect scrollRect_;
    Rect touchRect_;
    // In the parent's units.
    float contentLength_ = 0;
    float itemSpace_ = 0;
    float firstScrollSpace_ = 0;
    float lastScrollSpace_ = 0;
    Vec2 startPosition_;
    Vec2 lastTouchPoint_;
    float pageCount_ = 0;
    float currentPage_ = 0;
    float previousPage_ = 0;
    int selectedItem_ = -1;
    int preSelectedItem_ = -2;
    std::string itemSelectedSuffix_;
    std::string itemSelectedFile_;
    Weak<HXTrackBar> trackBar_;
    Weak<Node> scrollBackground_;
    HXTouchCallback onItemClick_;
    PageCallback onPageChange_;
    ListCallback onScrollStoped_;
};

class HXHScrollLayer : public HXScrollLayer {
public:
    static HXHScrollLayer* create() { return makeAndInit<HXHScrollLayer>(); }
    HXHScrollLayer() : HXScrollLayer(true) {}
    bool isHScrollbox() const override { return true; }
};

class HXVScrollLayer : public HXScrollLayer {
public:
    static HXVScrollLayer* create() { return makeAndInit<HXVScrollLayer>(); }
    HXVScrollLayer() : HXScrollLayer(false) {}
    bool isHScrollbox() const override { return false; }
};

} // namespace kovra
