// The title: the heroine and her pets sail in under the logo, while the world map loads in the background.
// The play button sends them off, and the map follows once both their departure and the loading have ended.
#pragma once

#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXLayerJson;
class HXSkeletonAnimation;
class HXSprite;
class PrincessModel;
class Scene;
class ToolBar;

class Welcome : public HXLayer {
public:
    // Null when the layout cannot be loaded.
    static Scene* scene();
    static void gotoSceneP017();

    bool init() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void initParentsButton();
    void initToolBar();
    void initPlayButton();
    void initHeroine();
    void initPet(const std::string& place, int modelNo, bool mirrored);
    void showLogo();
    void showPlayButton();
    void preloadMap();
    void onMapPreloaded();
    void onClickHeroine();
    void onClickPlay();
    void hidePlayButton();
    void onBoatGone();

    Weak<HXLayerJson> layout_;
    Weak<HXSkeletonAnimation> logo_;
    Weak<HXSprite> playButton_;
    Weak<HXSprite> forParentsButton_;
    Weak<PrincessModel> heroine_;
    Weak<ToolBar> toolBar_;
    bool preloadDone_ = false;
    bool playClicked_ = false;
};

} // namespace kovra
