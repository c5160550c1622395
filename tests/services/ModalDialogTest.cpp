/*
 * Tests how a modal dialog opens, closes, shields what lies behind it and answers the back key.
 * The fixture puts a clickable layer into the scene first and opens dialogs above it, so a tap
 * that gets through shows up in a counter. Two more counters record the shown and close callbacks,
 * and the waits step through the animations.
 */
#include "services/dialog/KRModalDialog.h"

#include "framework/nodes/HXSprite.h"
#include "support/AssetTest.h"

namespace kovra {
namespace {

using Animation = KRModalDialog::Animation;

class ModalDialog : public AssetTest {
protected:
    ModalDialog() {
        HXLayer* behind = HXLayer::create();
        behind->setOnClick([this] { ++tapsBehind; });
        scene()->addChild(behind);
        content->setPosition(windowSize().center());
        // A scale other than 1 shows whether opening returns to the content's own scale.
        content->setScale(2);
    }

    KRModalDialog* open(Animation animation, bool removeOnClose = true) {
        KRModalDialog* dialog = KRModalDialog::create(content, removeOnClose);
        dialog->setOnDialogShown([this](KRModalDialog*) { ++shown; });
        dialog->setOnDialogClose([this](KRModalDialog*) { ++closed; });
        scene()->addChild(dialog);
        dialog->show(animation);
        return dialog;
    }

    HXSprite* addButton(int tag, int& taps) {
        HXSprite* button = HXSprite::create("button/home.png");
        button->setOnClick([&taps] { ++taps; });
        content->addChild(button, 0, tag);
        return button;
    }

    Ref<HXSprite> content = HXSprite::create("button/home.png");
    const Vec2 outside{30, 30};
    int tapsBehind = 0;
    int shown = 0;
    int closed = 0;
};

TEST_F(ModalDialog, OpensToItsOwnScaleAndCanBeShownAgain) {
    KRModalDialog* dialog = open(Animation::Pop, false);
    for (int round : {1, 2}) {
        // In the first round this comes while Pop is still opening and changes nothing: shown
        // stays at 1, and the content later shrinks to 0.2 as for Pop. In the second round it
        // opens the closed dialog, which then shrinks to 0.5.
        dialog->show(Animation::FadeAndScale);
        wait(0.3f);
        EXPECT_FALSE(dialog->isShown());
        wait(0.3f);
        EXPECT_EQ(shown, round);
        EXPECT_TRUE(content->isVisibleInTree());
        EXPECT_FLOAT_EQ(content->scale(), 2);
        EXPECT_EQ(content->opacity(), 255);

        dialog->close();
        // The second close in a row must not call back again.
        dialog->close();
        EXPECT_EQ(closed, round);
        wait(1);
        EXPECT_FALSE(dialog->isShowing());
        EXPECT_FLOAT_EQ(content->scale(), round == 1 ? 0.2f : 0.5f) << "closes in the style it was shown in";
    }
}

TEST_F(ModalDialog, MasksAndShieldsTheSceneUntilItHasGone) {
    // A weak reference, since the dialog leaves the scene after closing and the test checks that
    // it is gone.
    const Weak<KRModalDialog> dialog = open(Animation::Pop);
    wait(0.6f);
    tap(outside);
    tap(content);
    dialog->setClickOutsideClose(true);
    // Switched on and off again, to show that the last setting counts.
    dialog->setClickOutsideClose(false);
    tap(outside);
    EXPECT_EQ(tapsBehind, 0);
    EXPECT_EQ(closed, 0);

    dialog->setClickOutsideClose(true);
    tap(outside);
    EXPECT_EQ(closed, 1);
    wait(0.8f);
    EXPECT_EQ(dialog.get(), nullptr);
    tap(outside);
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(ModalDialog, BackKeyPressesOkElseCloseElseCloses) {
    int oks = 0, closes = 0;
    addButton(ButtonTag::Close, closes);
    HXSprite* ok = addButton(ButtonTag::Ok, oks);
    KRModalDialog* dialog = open(Animation::Pop);
    pressBack();
    // A hidden Ok button still keeps the key from falling through to Close: the counts stay at one
    // Ok and no close.
    ok->setVisible(false);
    pressBack();
    EXPECT_EQ(std::tuple(oks, closes, closed), std::tuple(1, 0, 0));

    ok->removeFromParent();
    pressBack();
    EXPECT_EQ(std::tuple(oks, closes, closed), std::tuple(1, 1, 0));

    // With no buttons left, the key closes the dialog itself, if that is enabled.
    content->removeAllChildren();
    dialog->setKeyEscapeClose(false);
    pressBack();
    EXPECT_EQ(closed, 0);
    dialog->setKeyEscapeClose(true);
    pressBack();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace kovra
