// The game inside the trunk game, shown as the content of a modal dialog: five things jump out of one of four
// make-up boxes, and each must go back into its own place. It has none of a scene's frame. Its owner reads
// the outcome as the dialog closes.
#pragma once

#include "games/homes1to3/trunk/PackingGame.h"

namespace kovra {

class P003_MakeupDialog : public PackingGame {
public:
    static constexpr int itemCount = 5;

    // Null when the layout is missing.
    static P003_MakeupDialog* create() { return makeAndInit<P003_MakeupDialog>(); }
    // Those of the layout, every box's.
    static Pictures pictures();
    bool init() override;
    void onEnterTransitionFinished() override;
    void onExit() override { HXLayer::onExit(); }

    bool getCompleted() const { return completed_; }
    void setCompleted(bool completed) { completed_ = completed; }
    int getWrongCnt() const { return wrongCount_; }
    void setWrongCnt(int count) { wrongCount_ = count; }

private:
    bool initItems();
    bool initCloseButton();
    void onCloseButtonClicked();
    void onItemTouchEnded(HXLayer* item) override;
    void putIn(HXLayer* item);
    void giveHint() override;

    Weak<HXButton> closeButton_;
    Weak<HXLayer> plan_;
    std::vector<Weak<HXLayer>> items_;
    int placed_ = 0;
    int wrongCount_ = 0;
    bool completed_ = false;
};

} // namespace kovra
