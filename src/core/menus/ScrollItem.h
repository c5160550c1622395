// One cell of a side menu: a frame and an icon, made from a row of the item table. The icon can be tapped,
// or pulled out of the list; then a copy of the item follows the finger until it is dropped.
#pragma once

#include "core/menus/ScrollEvents.h"
#include "engine/render/Pictures.h"
#include "framework/nodes/HXLayer.h"
#include "framework/nodes/HXSprite.h"
#include "tables/ScrollItemTemplate.h"

namespace kovra {

class ScrollLayer;

class ScrollItem : public HXLayer, public ScrollEvents {
public:
    static constexpr int iconTag = 5668;
    // The notification that moves the highlight in every menu on show. Its payload is a Boxed<int>.
    static constexpr char selectNotification[] = "selectItem";

    // The pictures of such a cell in a menu, chosen or not.
    static Pictures pictures(const std::string& prefix, int index);
    // Null when the key has no row or a picture is missing. A cell without a menu has the small frame.
    static ScrollItem* creat(ScrollLayer* menu, const std::string& prefix, int index, ScrollDragDir direction,
                             bool clickable);

    const std::string& getItemKey() const { return row_.key; }
    const ScrollItemTemplate& getRow() const { return row_; }
    virtual const std::string& getItemFilePath() const { return row_.itemFile; }
    HXSprite* getItemIconSprite() const { return icon_; }
    // The icon that the present touch began on, and the copy that follows it once it is out. After a drop
    // that hit, the copy is the scene's; it goes on following the icon until it is told otherwise.
    HXSprite* getMovingSprite() const { return movingSprite_; }
    HXSprite* getDraggedCopy() const;
    // For a drop that hit: frees the copy from the spent icon that it follows, and takes the icon out of the
    // cell. The copy is then the caller's; null when nothing was dragged out.
    HXSprite* takeDraggedCopy();

    bool getMovingCollide() const { return movingCollide_; }
    void setMovingCollide(bool collides) { movingCollide_ = collides; }
    bool getCalcelItem() const { return row_.cancelItem; }
    void setCalcelItem(bool cancels) { row_.cancelItem = cancels; }
    float getItemScaleTo() const { return row_.scaleTo; }
    void setItemScaleTo(float scale) { row_.scaleTo = scale; }
    float getItemBgScale() const { return row_.bgScale; }
    void setItemBgScale(float scale) { row_.bgScale = scale; }
    const std::string& getItemIconFile() const { return row_.iconFile; }
    void setItemIconFile(std::string file) { row_.iconFile = std::move(file); }
    float getItemIconScale() const { return row_.iconScale; }
    void setItemIconScale(float scale) { row_.iconScale = scale; }
    int getItemIndex() const { return itemIndex_; }
    void setItemIndex(int index) { itemIndex_ = index; }
    int getParticleNum() const { return particleNum_; }
    void setParticleNum(int count) { particleNum_ = count; }
    Vec2 getOffsetWhenDragOut() const { return offsetWhenDragOut_; }
    void setOffsetWhenDragOut(Vec2 offset) { offsetWhenDragOut_ = offset; }

    void setItemSelect(bool selected);
    // Gives the time that the bounce takes.
    static float playItemBounceEffect(Node* node, float step);
    // The icon sparkles until `removeParticle` has been called that many times.
    void addParticleIntoItem(int count);
    void removeParticle();

    void setFailedScrollItem(ScrollCallback callback) { failed_ = std::move(callback); }
    void setStarScrollFingerTimerEvent(std::function<void()> callback) { fingerTimer_ = std::move(callback); }
    void doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) override;
    void doEventStarScrollFingerTimer();

    void onEnter() override;
    void onExit() override;

protected:
    static constexpr float bounceStep = 0.15f;

    bool initCell(ScrollLayer* menu, const std::string& prefix, int index, ScrollDragDir direction,
                  bool clickable);
    // The nearest list above the cell.
    HXScrollLayer* list() const;
    void listenTo(HXSprite* icon);
    virtual bool hasSmallFrame() const { return !menu_; }
    // Gives a dragged copy a parent outside the list, which would clip it. False when there is none.
    virtual bool addToStage(HXSprite* copy);
    virtual void onTap(HXTouchEvent* event);
    virtual void onSelectScrollItemNotification(Object* payload);

private:
    bool _onScrollItemTouchAble(HXSprite* icon, HXTouchEvent* event);
    bool _onScrollItemWillMoveTo(HXSprite* icon, HXTouchEvent* event);
    void _onScrollItemTouchEnded(HXSprite* icon, HXTouchEvent* event);
    void _onClickCancelItem(HXTouchEvent* event);
    bool hasLeftTheList(const HXTouchEvent& event) const;
    void dragOut(HXSprite* icon, HXTouchEvent* event);
    void creatNewSpriteOnScrollSide(HXSprite* icon);
    void drop(HXSprite* icon, HXTouchEvent* event);

    ScrollLayer* menu_ = nullptr;
    ScrollDragDir direction_ = ScrollDragDir::None;
    ScrollItemTemplate row_;
    int itemIndex_ = -1;
    int particleNum_ = 0;
    Vec2 offsetWhenDragOut_;
    bool movingCollide_ = false;
    Weak<HXSprite> frame_;
    Weak<HXSprite> icon_;
    Weak<HXSprite> movingSprite_;
    std::function<void()> fingerTimer_;
};

} // namespace kovra
