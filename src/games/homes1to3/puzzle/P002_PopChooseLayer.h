// Asks whether to sail to the home whose gift opens a locked puzzle.
#pragma once

#include "core/dialogs/TipDialog.h"

namespace kovra {

class P002_PopChooseLayer : public TipDialog {
public:
    // Posted at a yes, with the home as a Boxed<int>.
    static constexpr char goNotification[] = "gotogame";

    static void showChoosePopLayer(int home);

    int getIntoGameNo() const { return intoGameNo_; }
    void setIntoGameNo(int home) { intoGameNo_ = home; }
    void onClickOkButton() override;

private:
    int intoGameNo_ = 2;
};

} // namespace kovra
