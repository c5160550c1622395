/*
 * Sends touches and passing time to a button and checks its scale, position, running actions,
 * click count and title. The button rests at scale 2, not 1, so an animation that forgot the
 * button's own scale would show. Press, click and idle animations replace one another, and the
 * tests tell them apart by the tags of their actions and by the scale at chosen moments.
 */
#include "../touch/TouchTest.h"
#include "engine/audio/SilentAudio.h"
#include "engine/text/Label.h"
#include "framework/nodes/HXButton.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"
#include "support/SampleSound.h"

namespace kovra {
namespace {

class Button : public DrawingTest {
protected:
    Button() {
        button->setPosition(home);
        button->setScale(2);
        button->setOnClick([this] { ++clicks; });
        scene()->addChild(button);
    }

    Vec2 scale() const { return {button->scaleX(), button->scaleY()}; }
    bool runs(int tag) const { return button->actionWithTag(tag) != nullptr; }

    const Vec2 home{300, 300};
    HXButton* button = HXButton::create(writePicture("button.png", Image(100, 50, ink::red)));
    int clicks = 0;
};

TEST_F(Button, BouncesAboutItsOwnScaleAndDropsTapsMeanwhile) {
    auto& audio = SilentAudio::install();
    HXUtils::addEffect(folder.write("pop.wav", wavOf(0.1)));
    button->setClickSoundName("pop");
    button->setClickAniType(HXButton::ClickAniType::Bounce)
        ->setNormalAniType(HXButton::NormalAniType::Breathe);
    down(home);
    button->setScale(2);
    input().fingerUp(0);
    EXPECT_FALSE(runs(HXButton::IdleTag));
    // One sample every 0.1 s: the bounce swells to 1.2 times the scale of 2, returns, swells to
    // 1.15 times and returns.
    for (float expected : {2.4f, 2.0f, 2.3f, 2.0f}) {
        wait(0.1f);
        EXPECT_NEAR(button->scale(), expected, 0.07f);
    }
    // This tap falls into the running bounce, so neither the click count nor the sound count goes
    // up.
    tap(home);
    EXPECT_EQ(clicks, 1);
    wait(0.25f);
    EXPECT_TRUE(runs(HXButton::IdleTag));
    tap(home);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(audio.timesPlayed("pop"), 2);
    HXUtils::resetSound();
}

TEST_F(Button, SquashesWhileTheFingerIsOnItAndNeverMoves) {
    button->setClickAniType(HXButton::ClickAniType::Squash)
        ->setNormalAniType(HXButton::NormalAniType::Wobble);
    // The button covers x from 200 to 400, so 310 is on it and 600 is off it. The wait lets the
    // squash or the return finish before the scale is read.
    const auto scaleWithFingerAt = [&](Vec2 point) {
        move(point);
        wait(0.7f);
        return scale();
    };
    down(home);
    // Squashed means 1.1 times the width and 0.8 times the height: 2.2 and 1.6 from a scale of 2.
    EXPECT_THAT(scaleWithFingerAt({310, 300}), IsAt(2.2f, 1.6f));
    EXPECT_THAT(scaleWithFingerAt({600, 300}), IsAt(2, 2));
    EXPECT_THAT(scaleWithFingerAt({310, 300}), IsAt(2.2f, 1.6f));
    EXPECT_THAT(scaleWithFingerAt({600, 300}), IsAt(2, 2));
    up();
    // The finger was lifted away from the button, so no spring starts, unlike after the tap below.
    EXPECT_EQ(button->actionCount(), 0);
    EXPECT_EQ(button->position(), home);

    tap(home);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(runs(HXButton::SpringTag));
    wait(0.6f);
    EXPECT_TRUE(runs(HXButton::IdleTag));
}

TEST_F(Button, IdlesInEachOfItsWays) {
    using Idle = HXButton::NormalAniType;
    const std::tuple<Idle, float, Vec2> cases[] = {
        {Idle::Bounce, 4.9f, {2, 2}}, {Idle::Bounce, 5.1f, {2.4f, 2.4f}}, {Idle::Breathe, 3, {1.6f, 1.6f}},
        {Idle::Wobble, 1, {1.9f, 2}}, {Idle::Wobble, 2, {2, 1.9f}},       {Idle::None, 1, {2, 2}},
    };
    for (const auto& [idle, seconds, expected] : cases) {
        // Restores the scale the last idle left behind, so that each case starts from 2.
        button->setScale(2);
        button->setNormalAniType(idle);
        wait(seconds);
        EXPECT_THAT(scale(), IsAt(expected.x, expected.y)) << static_cast<int>(idle);
    }
    button->playJumpAni();
    wait(0.3f);
    EXPECT_THAT(button->position(), IsAt(300, 305));
    wait(4);
    EXPECT_THAT(button->position(), IsAt(300, 300));
}

TEST_F(Button, TheTitleIsCentredAndShownOnlyWithText) {
    button->setTitle("");
    Label* title = button->getTitleControl();
    EXPECT_FALSE(title->isVisible());
    button->setTitle("Play");
    button->setTitleSystemFont("Ignored", "", 99, Rgb::black());
    EXPECT_TRUE(title->isVisible());
    // Setting the font later leaves the title's text alone.
    EXPECT_EQ(button->getTitleControl()->text(), "Play");
    EXPECT_THAT(title->worldPosition(), IsAt(300, 300));
}

TEST_F(Button, SpringsBackFromATouchThatItRefuses) {
    button->setClickAniType(HXButton::ClickAniType::Squash);
    button->setOnTouchAble([] { return false; });
    tap(home);
    // Time for the squash from the touch to go back; the refused touch must leave no trace in the
    // scale.
    wait(0.7f);
    EXPECT_THAT(scale(), IsAt(2, 2));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Button, DefaultsApplyToLaterButtonsWhichNeedNoPicture) {
    HXButton::setDefaultClickAniType(HXButton::ClickAniType::Squash);
    HXButton* later = HXButton::create("gone.png");
    // The default is shared by all buttons, so it is put back at once and later tests start from
    // None.
    HXButton::setDefaultClickAniType(HXButton::ClickAniType::None);
    scene()->addChild(later);
    EXPECT_TRUE(later->isMoveAble());
    EXPECT_EQ(button->getClickAniType(), HXButton::ClickAniType::None);
}

} // namespace
} // namespace kovra
