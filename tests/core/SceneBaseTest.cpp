/*
 * Exercises what scenes inherit from PBase: the common buttons, the snapshot, tools that go back
 * to their place, collisions, the pointing finger, small effects and the dialogue at the start.
 * Tests open a small scene, act on it by taps, drags and keys, let time pass and look at the
 * nodes. A scripted host answers questions such as the banner's size and records the requests it
 * gets. Many checks fall in the middle of an animation, so the lengths of the waits matter.
 */
#include "core/SceneTest.h"

#include "core/scene/Star.h"
#include "core/state/GameManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "services/toolbar/KRPopupMenu.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneBase : public SceneTest {
protected:
    static HXSprite* addTool(PBase* layer, Vec2 position) {
        HXSprite* tool = HXSprite::create("button/camera.png");
        tool->setPosition(position);
        layer->addChild(tool, 10);
        // Comes after the position and the parent are set, because this is the state that
        // restoreToolStatus returns to.
        layer->saveToolStatus(tool);
        return tool;
    }

    static bool near(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.1f; }
};

TEST_F(SceneBase, StoresItsHomeAndPlaysItsMusic) {
    open<BareScene<GameNumber::Doctor>>();
    EXPECT_EQ(timesHeard("BG:006"), 1);
    open<BareScene<GameNumber::Feast>>();
    store.open(folder.path());
    EXPECT_EQ(store.getInt("saveBoatHome"), ForestHome);
}

TEST_F(SceneBase, BackKeyGoesHomeAndDropsTheQueueUnlessTheSceneIsBlocked) {
    const PLoader map(GameNumber::WorldMap, sceneOf<BareScene<GameNumber::WorldMap>>);
    PBase* layer = open();
    int goodbyes = 0;
    notifications().observe(layer, "gohome", [&](Object*) { ++goodbyes; });
    // Leaves the scene blocked, so the first press of the back key must do nothing.
    layer->putSaveStarCommand(true);
    pressBack();
    EXPECT_FALSE(Loading::isLoading());

    layer->setEnabled(true, true);
    pressBack();
    // The scene is already leaving, so this second request must not send another notice.
    layer->onClickHomeButton();
    EXPECT_EQ(goodbyes, 1);
    EXPECT_FALSE(GameManager::sharedGameManager()->isExistGameCommand());
    finishLoading();
    EXPECT_EQ(current()->getGameNumber(), GameNumber::WorldMap);
}

TEST_F(SceneBase, NextButtonTakesThePhotoButtonsCornerAndGivesItBack) {
    PBase* layer = open();
    const Vec2 corner = find("photoButton")->position();
    for (int round : {1, 2}) {
        layer->showNextButton();
        // A second call while the button is there changes nothing: the sound is counted once a
        // round and the photo button moves 95 aside, not 190.
        layer->showNextButton();
        wait(1);
        EXPECT_EQ(timesHeard("Common:0067"), round);
        EXPECT_TRUE(near(find("photoButton")->position(), corner - Vec2(95, 0)));
        tap(find("nextButton"));
        EXPECT_EQ(timesHeard("Common:button"), round);

        layer->hideNextButton();
        wait(0.4f);
        // Asks again 0.4 seconds into hiding, which must not start it over. Started afresh, the
        // move would still be under way at the last check, 1.6 seconds after the first call.
        layer->hideNextButton();
        wait(0.8f);
        // The photo button waits until the next button has faded and a moment more.
        EXPECT_TRUE(find("nextButton")->isVisible());
        // At 1.2 seconds the photo button is strictly between its two places, at least 1 from
        // either.
        EXPECT_GT(find("photoButton")->position().x, corner.x - 95 + 1);
        EXPECT_LT(find("photoButton")->position().x, corner.x - 1);
        wait(0.4f);
        EXPECT_FALSE(find("nextButton")->isVisible());
        EXPECT_TRUE(near(find("photoButton")->position(), corner));
    }
}

TEST_F(SceneBase, CommonButtonsMakeRoomForABanner) {
    host.answers[BridgeAction::BannerSize] = "{320,50}";
    Spare* layer = open();
    EXPECT_FLOAT_EQ(layer->commonButtonLayer_->position().y, -22);
    // The banner appears only after the scene has opened, so the buttons have to notice it while
    // running. They go down from -22 to -52.
    host.answers[BridgeAction::IsBannerOnScreen] = "Y";
    wait(1);
    EXPECT_NEAR(layer->commonButtonLayer_->position().y, 8 - 60, 0.1);
}

TEST_F(SceneBase, SnapshotHidesTheFrameAndBringsBackWhatWasThere) {
    PBase* layer = open();
    layer->removeProgressAndStar();
    // The first round never offers the next button, so closing the preview must not show it; the
    // second must bring it back.
    for (bool nextOffered : {false, true}) {
        if (nextOffered) layer->showNextButton();
        wait(2.1f);
        tap(find("photoButton"));
        EXPECT_FALSE(find("homeButton")->isVisible());
        EXPECT_FALSE(find("nextButton")->isVisible());
        pressBack();
        EXPECT_FALSE(Loading::isLoading()) << "the key was the preview's";
        EXPECT_TRUE(find("homeButton")->isVisible());
        EXPECT_EQ(find("nextButton")->isVisible(), nextOffered);
    }
}

TEST_F(SceneBase, SnapshotCanBeMailedSharedAndPutIntoTheAlbum) {
    open()->showSnapshot();
    wait(0.7f);
    // The last button is tapped twice, yet the album gets one file.
    for (int tag : {102, 104, 110, 110}) {
        tap(tagged(tag));
        wait(0.3f);
    }
    EXPECT_THAT(host.texts(BridgeAction::SendMail),
                ElementsAre(testing::AllOf(HasSubstr("https://"), testing::EndsWith("screenshot.jpg"))));
    EXPECT_THAT(host.texts(BridgeAction::SharePhoto), ElementsAre(HasSubstr("screenshot.jpg")));
    const auto saved = host.texts(BridgeAction::AlbumFileAdded);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(Files::exists(saved[0]));
}

TEST_F(SceneBase, TheMapHasAPopupMenuInPlaceOfTheButtons) {
    PBase* map = open<BareScene<GameNumber::WorldMap>>();
    EXPECT_EQ(find("homeButton"), nullptr);
    EXPECT_NE(map->getStar(), nullptr);
    tap(tagged(ButtonTag::PopupMain));
    wait(0.5f);
    tap(tagged(111));
    wait(0.6f);
    tap(find("contactUs"));
    tap(find("rateUs"));
    EXPECT_THAT(host.texts(BridgeAction::SendMail), ElementsAre(HasSubstr("@example.com")));
    EXPECT_EQ(host.count(BridgeAction::PromptRating), 1);

    // The key closes the open menu and leaves the map where it is.
    pressBack();
    wait(1);
    EXPECT_EQ(find("rateUs"), nullptr);
    EXPECT_EQ(current(), map);
}

TEST_F(SceneBase, ADroppedToolGoesBackWhileTheSceneWaits) {
    // Sends a tool home wherever it is dropped, through the usual hook for the end of a touch.
    struct Kitchen : Spare {
        void onToolItemTouchEnded(Node* tool, HXTouchEvent*) override { restoreToolStatus(tool); }
    };
    PBase* layer = open<Kitchen>();
    HXSprite* tool = addTool(layer, {400, 300});
    layer->addListener(tool);
    drag({400, 300}, {800, 400});
    // Changed while the tool is on its way, so the 10 below can only come from the saved state.
    tool->setZ(500);
    EXPECT_GT(tool->position().x, 700);
    EXPECT_FALSE(layer->isEnabled());
    wait(0.6f);
    EXPECT_TRUE(near(tool->position(), {400, 300}));
    EXPECT_EQ(tool->z(), 10);
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_FALSE(tool->isMoveAble());
}

TEST_F(SceneBase, CollisionsAreMeasuredInTheWorld) {
    PBase* layer = open();
    const HXSprite* a = addTool(layer, {400, 300});
    const HXSprite* b = addTool(layer, {430, 300});
    EXPECT_TRUE(PBase::isOneCollideWithOne(a, b));
    // The strict form misses at 30 apart, and an offset of 10 is enough to make it hit.
    EXPECT_FALSE(PBase::isOneCollideWithOne(a, b, true));
    EXPECT_TRUE(PBase::isOneCollideWithOne(a, b, true, {10, 0}));
    // The point is 4 to the left of the box, so it misses by itself and hits with a margin of 5.
    const Vec2 beside(a->worldBox().x - 4, 300);
    EXPECT_FALSE(PBase::isOneCollideWithOne(beside, a));
    EXPECT_TRUE(PBase::isOneCollideWithOne(beside, a, true, 5, 5));
    layer->setScale(2);
    // The positions in the layer are still 30 apart; doubling the layer makes that 60 in the
    // world.
    EXPECT_FLOAT_EQ(PBase::GetDistance(a, b), 60);
}

TEST_F(SceneBase, TheFingerShowsOneDragAtATime) {
    Spare* layer = open();
    // Silences the scene's own guide, so that only the test moves the finger.
    layer->stopHandMoveGuide();
    layer->moveFingerTips({100, 600}, {100, 0});
    wait(0.5f);
    // Starts while the first drag may still be running and takes the finger over. Only its own
    // end, (600, 300), may be reached.
    layer->moveFingerTips({300, 300}, {600, 300}, 1000, 1, 0);
    wait(0.5f);
    const Node* finger = layer->fingerSprite_;
    EXPECT_EQ(finger->opacity(), 255);
    wait(1);
    EXPECT_TRUE(near(finger->worldPosition(), {600, 300}));
    EXPECT_EQ(finger->opacity(), 0);

    // From (500, 200) by 300 at 90 degrees, which is straight up, the finger ends at (500, 500).
    layer->setMoveGuideParameter({500, 200}, 300, 90);
    layer->startHandMoveGuide(4);
    wait(3);
    // A guide is already waiting, so this call is ignored. Had it started over with 9 seconds,
    // nothing would have moved by the check 2.2 seconds later.
    layer->startHandMoveGuide(9);
    wait(2.2f);
    EXPECT_TRUE(near(finger->position(), {500, 500}));
    layer->stopHandMoveGuide();
    wait(3.3f);
    EXPECT_EQ(finger->opacity(), 0);
}

TEST_F(SceneBase, TheFingerIsReadyBeforeTheFirstHint) {
    open();
    wait(1);
    // Throws out textures that nobody holds, so finding the finger's afterwards means the scene
    // keeps it.
    TextureCache::instance().removeUnused();
    EXPECT_TRUE(TextureCache::instance().find(Spare::fingerFile)) << "the first hint would decode it";
}

TEST_F(SceneBase, EffectsLeaveANodeAsTheyFoundIt) {
    HXSprite* tool = addTool(open(), {400, 300});
    // Mirrored and half size, so an effect that ended at scale 1, or lost the sign, would be seen.
    tool->setScale(-0.5f, 0.5f);
    tool->saveCurrentScale();
    PBase::shakeNodeWithRotateBy(tool);
    PBase::playNodeScaleAni(tool, 1, 0);
    wait(0.15f);
    PBase::shakeNodeWithRotateBy(tool);
    // The second shake replaces the first: one shake and one scaling remain, not three actions.
    EXPECT_EQ(tool->actionCount(), 2);
    wait(1);
    // The effect returns its own length, and the small extra lets its last frame pass.
    wait(PBase::playItemBounceEffect(tool, 0.15f) + 0.05f);
    EXPECT_EQ(tool->actionCount(), 0);
    EXPECT_NEAR(tool->rotation(), 0, 0.01);
    EXPECT_TRUE(near({tool->scaleX(), tool->scaleY()}, {-0.5f, 0.5f}));
}

TEST_F(SceneBase, TheDialogueHoldsBackTheFrameUntilItIsSkipped) {
    struct Visit : BareScene<GameNumber::FacePainting> {
        // The dialogue starts with the scene, so the star and the buttons must be hidden from the
        // beginning.
        bool init() override { return BareScene::init() && initPlayNpcAni(); }
    };
    PBase* layer = open<Visit>();
    wait(1.5f);
    EXPECT_FALSE(layer->getStar()->isVisible());
    EXPECT_FALSE(find("photoButton")->isVisible());
    tap(tagged(5569));
    wait(2);
    EXPECT_EQ(tagged(5569), nullptr);
    EXPECT_TRUE(layer->getStar()->isVisible());
    // Being visible isn't enough: the frame fades in, and a fade cut short would leave it half
    // transparent.
    EXPECT_EQ(layer->getStar()->opacity(), 255);
    EXPECT_EQ(find("photoButton")->opacity(), 255);
    EXPECT_TRUE(find("photoButton")->isVisible());
}

} // namespace
} // namespace kovra
