// The row of small buttons in the title's bottom left corner: information, music, and an arrow that slides
// the two away and back. While it runs, the host shows its more-games button.
#pragma once

#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXSprite;
class KRToolbar;

class ToolBar : public HXLayer {
public:
    bool init() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    void setOnDialogOpendCallBack(std::function<void()> callback) { onDialogOpened_ = std::move(callback); }
    void setOnDialogCloseCallBack(std::function<void()> callback) { onDialogClosed_ = std::move(callback); }
    static void showMoreGameButton();
    void showInfoDialog();

private:
    enum class State { SlidingIn = 1, Shown, SlidingOut, Hidden };

    void initToolBar();
    void initArrowButton();
    void onClickArrow();
    void onInfoDialogClosed();

    State toolBarState_ = State::Shown;
    Weak<KRToolbar> toolbar_;
    Weak<HXSprite> arrow_;
    std::function<void()> onDialogOpened_;
    std::function<void()> onDialogClosed_;
};

} // namespace kovra
