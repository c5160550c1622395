// The puzzle shelf. The first two pictures are open; each further one opens with the gift dress of a home,
// and until then offers to sail there.
#pragma once

#include "core/scene/PBase.h"

namespace kovra {

class P002_Puzzle_Choose : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::PuzzleChoice; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    static void initSpriteClickAni(HXSprite* sprite, HXTouchCallback onTap);
    void initUseablePuzzle(HXSprite* picture);
    void changeGrayToColor(HXSprite* picture);
    void addNewBadge(HXSprite* picture);
    void onClickFrameSprite(HXSprite* picture);
    void callBackNotifyGoToGame(int home);

    std::vector<Ref<HXSprite>> pictures_;
};

} // namespace kovra
