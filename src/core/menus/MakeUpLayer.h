// The dress-up panel, which slides in from the right: a list of the six kinds of item, and beside it the
// items of the chosen kind, two to a row. It puts on its model whatever is tapped or dropped on her.
#pragma once

#include "core/characters/PrincessModel.h"
#include "core/menus/MakeUpItem.h"
#include "engine/render/Pictures.h"
#include "framework/scroll/HXScrollLayer.h"

namespace kovra {

class MakeUpLayer : public HXLayer {
public:
    enum class Status { Showing = 1, Shown, Hiding, Hidden };

    // The height at which the panel slides.
    static constexpr float slideY = 140;

    static MakeUpLayer* create() { return makeAndInit<MakeUpLayer>(); }
    bool init() override;

    void setMakeModel(PrincessModel* model) { model_ = model; }
    Status getLayerStatus() const { return status_; }
    HXScrollLayer* getCategoryList() const { return categories_; }
    HXScrollLayer* getItemList() const { return items_; }

    // The first acts only on a hidden panel, the second only on a shown one.
    void show(float wait);
    void hide(float wait);

    // The scene brackets its snapshot with these.
    void pauseRenderTexture() { renderPaused_ = true; }
    void resumeRenderTexture() { renderPaused_ = false; }
    bool isRenderTexturePaused() const { return renderPaused_; }

private:
    void beginShowLayer();
    void endShowLayer();
    Vec2 centre() const { return contentSize().center(); }
    HXSprite* addFrame(const std::string& name, Vec2 corner);
    HXScrollLayer* addList(const HXScrollItems& entries, const Rect& window, float x);

    bool initLeftClickScroll();
    void resetRightScrollLayer(MakeItemType type);
    HXScrollItems creatRightScrollItem(MakeItemType type);
    MakeUpItem* creatMakeUpItem(MakeItemType type, int number);
    // What the panel shows: every kind's cells, an item's placeholder and the tip of a dress that is still a
    // gift.
    static Pictures listPictures();
    // What wearing an item of the kind shows on her, and its dragged copy.
    static Pictures wornPictures(MakeItemType type);

    void doEventMakeUpItemClick(MakeItemType type, const std::string& key);
    void doEventCancelItem(MakeItemType type, const std::string& key);
    // Where on the model such an item must be dropped and where it then flies, in the world.
    std::pair<Rect, Vec2> getModelRectAndMiddlePoint(MakeItemType type) const;
    bool doEventScrollItemMovingCollision(const MakeUpItem& item) const;
    void doEventScrollItemCollisionEnded(const MakeUpItem& item);

    Weak<PrincessModel> model_;
    Weak<HXScrollLayer> categories_;
    Weak<HXScrollLayer> items_;
    Status status_ = Status::Hidden;
    bool rollsIn_ = false;
    bool renderPaused_ = false;
    // The panel holds its own, as they depend on what is chosen in it: `listPictures` from the first showing
    // on, while it slides in; `wornPictures` of the kind in view, one kind at a time.
    HeldPictures lists_;
    HeldPictures worn_;
};

} // namespace kovra
