// The photo wall: saved photos lie loose on a table, and the player drags them into six frames, where they
// stay. There is nothing to win.
#pragma once

#include "core/scene/PBase.h"
#include "games/homes4to6/photo_wall/DottedSprite.h"

namespace kovra {

class P016 : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::PhotoWall; }
    bool init() override;
    void onEnterTransitionFinished() override;
    // The viewer's, once there is a photo to hang or hung.
    Pictures scenePictures() const override;

private:
    void setNodeVisible();
    bool initFrames();
    void initPhotos();
    void copySavedSpritePos(HXSprite* print, const std::string& placeKey);
    void sparkleAt(const std::string& file, const HXTouchEvent& event);
    bool onPhotosTouchAble(HXSprite* print, const HXTouchEvent& event);
    void onPhotosTouchEnded(HXSprite* print);
    void hangUp(HXSprite* print, DottedSprite* frame);
    void putBack(HXSprite* print);
    void showPhotosTips();

    std::vector<Ref<DottedSprite>> frames_;
    std::vector<Ref<HXSprite>> loosePhotos_;
};

} // namespace kovra
