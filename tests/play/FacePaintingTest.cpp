/*
 * Plays the face painting scene and judges it by the pixels that are drawn, the stickers on the
 * face and the stars. Strokes are given as points on the face and turned into finger positions,
 * while colours are read back from a rendering of the whole scene. walkUntil brings a test to the
 * stage it needs, and pressNext goes on from there. The last test follows one face through the
 * later scenes into the saved photo, so it must collect its colours before the face is left
 * behind.
 */
#include "play/PlayTest.h"

#include "core/characters/PrincessBulk.h"
#include "core/characters/PrincessModel.h"
#include "core/crown/PetCrown.h"
#include "core/menus/ScrollLayer.h"
#include "core/photos/PhotoCommands.h"
#include "core/scene/PBase.h"
#include "core/state/GameManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSettings.h"

namespace kovra {
namespace {

// Points of the face count from the middle of the paint, y up.
const Vec2 leftBrow{-110, 12}, rightBrow{110, 12}, leftCheek{-125, -128}, rightCheek{125, -128},
    chin{0, -182};

// Cells count from 0 and the pictures from 1, so this cell shows colour/003.png.
constexpr int tiger = 2;
constexpr int ladybird = 8;

// The sum over red, green and blue; alpha is ignored.
int difference(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct FacePainting : PlayTest {
    PrincessBulk* face() { return player.top<PrincessBulk>(); }
    // A reference to the live list, so it changes as stickers come and go. Keep a Ref to a sticker
    // that may be removed.
    const std::vector<Ref<Node>>& stickers() { return face()->getModelTopLayer()->children(); }
    std::string animation() { return face()->getSkeleton()->getPlayingAnimationName(); }
    Vec2 inWorld(Vec2 onFace) { return player.pointOf("paint") + onFace; }

    // Takes the tool straight to the first point, so that it leaves no trail across the face.
    void stroke(const char* tool, Vec2 fingerToTip, Vec2 from, Vec2 to) {
        player.down(tool);
        // The finger stands off from the tool's tip. With the wand's (-35, 55), a tip at (0, 0)
        // needs the finger at (35, -55).
        const Vec2 start = inWorld(from) - fingerToTip;
        player.move({player.finger().x, 760});
        // The tool is lifted to the top, carried 220 outwards from the start on its own side,
        // lowered, and then slid in. For the right brow the finger starts 145 right of the middle
        // and so comes down at 365, beside the face.
        player.move({start.x + (start.x > inWorld({}).x ? 220 : -220), 760});
        player.move({player.finger().x, start.y});
        player.slide(start);
        player.slide(inWorld(to) - fingerToTip);
        // The sound of lifting the tool keeps the next ones quiet for as long.
        player.wait(4);
        player.up();
        player.wait(0.5f);
    }
    void paint(Vec2 from, Vec2 to) { stroke("pen", {-35, 55}, from, to); }
    void erase(Vec2 from, Vec2 to) { stroke("eraser", {}, from, to); }

    Image drawn(Node* node, Size size) {
        RenderTexture* surface = RenderTexture::create(size.width, size.height);
        surface->beginWithClear();
        surface->paint(node);
        surface->end();
        return surface->image();
    }

    // As she shows it now, wherever her head has turned.
    Rgba colourAt(Vec2 onFace) {
        const Node* head = face()->getModelTopLayer();
        // Goes through the head's own transform, unlike inWorld, so the point stays right when she
        // has turned. World y points up and image rows count down, so y = 600 is read from row
        // 168.
        const Vec2 point = head->toWorld(head->contentSize().center() + onFace);
        return drawn(player.scene(), windowSize()).at(point.x, 768 - point.y);
    }
    static bool isBare(Rgba pixel) {
        // Bare skin is bright, with more red than blue. (250, 200, 180) passes, while (250, 200,
        // 100) has too little blue and counts as painted.
        return pixel.r > 235 && pixel.g > 165 && pixel.r > pixel.b && pixel.b > 165;
    }

    void pressNext() {
        // Next takes one tap in five seconds, so a tap soon after the one before would be lost.
        player.wait(5);
        player.tapNext();
        player.wait(1);
    }
};

TEST_F(FacePainting, GivesOneStarAndHandsOnTheFace) {
    walkUntil("facePainting", "flowers");
    EXPECT_EQ(player.stars(), 1);
    EXPECT_EQ(stickers().size(), 2u);
    pressNext();
    player.arriveAt(GameNumber::PetChoice);
    // The face travels to the later scenes as the first command in the queue.
    EXPECT_TRUE(dynamic_cast<GameMakeFaceCommand*>(GameManager::sharedGameManager()->getFirstGameCommand()));
}

TEST_F(FacePainting, PaintsUnderTheWandsTipAndCompletesTheDesignWithTheStar) {
    walkUntil("facePainting", "wand");
    player.tapItem(tiger);
    EXPECT_TRUE(player.find("colour/003.png"));
    // A stroke of 5 units stays under the tip: it colours one cheek, but is too little for the
    // star.
    paint(rightCheek, rightCheek + Vec2(5, 0));
    player.wait(2);
    EXPECT_FALSE(isBare(colourAt(rightCheek)));
    EXPECT_TRUE(isBare(colourAt(leftCheek)));
    EXPECT_TRUE(isBare(colourAt({0, 28})));
    EXPECT_EQ(player.stars(), 0);
    EXPECT_FALSE(player.find("nextButton"));

    paint(rightBrow, leftBrow);
    player.wait(3);
    EXPECT_EQ(player.stars(), 1);
    EXPECT_FALSE(isBare(colourAt(leftCheek))) << "the rest of the design comes by itself";
    paint(rightBrow, leftBrow);
    // Painting on after the star must not celebrate again, so the sound is still counted once.
    EXPECT_EQ(player.timesHeard("P004:0009"), 1);
}

TEST_F(FacePainting, ErasesOnlyUnderTheSpongeAndLeavesTheStar) {
    walkUntil("facePainting", "wand");
    player.tapItem(tiger);
    paint(rightBrow, leftBrow);
    erase(leftCheek, leftCheek + Vec2(5, 0));
    player.wait(3);
    EXPECT_TRUE(isBare(colourAt(leftCheek)));
    EXPECT_FALSE(isBare(colourAt(rightCheek)));
    EXPECT_EQ(player.stars(), 1);
}

TEST_F(FacePainting, CanBeWonWithEveryDesign) {
    for (int design = 0; design < 10; ++design) {
        // Each design starts from a fresh scene, so paint or a star from the one before cannot
        // help it.
        walkUntil("facePainting", "wand");
        player.tapItem(design);
        paint(rightBrow, leftBrow);
        paint(rightCheek, leftCheek);
        EXPECT_EQ(player.stars(), 1) << design;
    }
}

TEST_F(FacePainting, KeepsStickersOnlyOnTheFace) {
    walkUntil("facePainting", "visions");
    player.dragItem(2, inWorld({-330, 0}));
    player.wait(1);
    EXPECT_TRUE(stickers().empty());

    player.dragItem(2, inWorld(leftBrow));
    player.dragItem(3, inWorld(rightBrow));
    ASSERT_EQ(stickers().size(), 2u);
    // The Refs keep both stickers alive; the one dropped beside the face loses its parent, and the
    // test still asks about it.
    const Ref<Node> first = stickers().front(), second = stickers().back();
    player.drag(second->worldPosition(), inWorld({320, 0}));
    player.wait(1.5f);
    EXPECT_FALSE(second->parent());
    EXPECT_TRUE(first->parent());

    player.tapItem(0);
    EXPECT_TRUE(stickers().empty()) << "the cancel cell passes over the fallen one";

    for (int i = 0; i < 12; ++i) player.tapItem(1);
    ASSERT_EQ(stickers().size(), 12u);
    // These positions count from the layer's corner, not from the middle of the paint.
    for (const Node* sticker : stickers()) EXPECT_LT(glm::distance(sticker->position(), Vec2(215, 207)), 195);
}

TEST_F(FacePainting, TakesOneTapOnNextInFiveSeconds) {
    walkUntil("facePainting", "visions");
    // The walk has only just reached this stage by Next, so this tap falls within the five seconds
    // and the menu must stay.
    player.tapNext();
    player.wait(1.5f);
    EXPECT_THAT(player.menu()->getItemFromIndex(0)->getItemKey(), testing::HasSubstr("Vision"));
}

// Her answer comes with the wand's first move, and the flowers with the star as it lifts.
TEST_F(FacePainting, HoldsTheSparklesOfHerAnswerAndOfTheFinishedFaceBeforeTheWandMoves) {
    walkUntil("facePainting", "wand");
    player.wait(1);
    // Clears out what nothing holds, so the textures found below are those that the scene keeps
    // for later.
    TextureCache::instance().removeUnused();
    for (const char* particles : {PrincessBulk::heartsFile, "particles/004done.plist"}) {
        const auto settings = ParticleSettings::load(particles);
        ASSERT_TRUE(settings) << particles;
        EXPECT_TRUE(TextureCache::instance().find(settings->texture)) << particles;
    }
}

TEST_F(FacePainting, HerEyesFollowTheFingerAndComeBack) {
    walkUntil("facePainting", "wand");
    const SkeletonBone* eye = face()->getSkeleton()->findBone("eyez");
    const Vec2 rest = eye->position;
    player.down(Vec2(200, 560));
    // The eye moves 7 towards the finger, which is to the upper left: x falls and y rises.
    EXPECT_NEAR(glm::distance(eye->position, rest), 7, 0.01f);
    EXPECT_LT(eye->position.x, rest.x);
    EXPECT_GT(eye->position.y, rest.y);
    player.wait(7);
    EXPECT_EQ(animation(), "aniNormal") << "she does not fidget while she watches";
    player.up();
    player.tick(8);
    EXPECT_LT(glm::distance(eye->position, rest), 1.5f);
}

TEST_F(FacePainting, SheAnswersTheWandOnlyEveryNineSeconds) {
    walkUntil("facePainting", "wand");
    player.down("pen");
    player.wiggle(0.2f);
    EXPECT_THAT(animation(), testing::StartsWith("aniMake"));
    // 0.2 + 8 = 8.2 seconds after her first answer she is still quiet; the next 1.3 make it 9.5,
    // and she answers again.
    player.wiggle(8);
    EXPECT_EQ(animation(), "aniNormal");
    player.wiggle(1.3f);
    EXPECT_THAT(animation(), testing::StartsWith("aniMake"));
}

TEST_F(FacePainting, TheSavedPhotoShowsHerOwnStrokesAndStickersAndThePetsCrown) {
    walkUntil("facePainting", "wand");
    // A tiger, wiped clean at the lower left and with a ladybird's red above that: no flip looks the same.
    player.tapItem(tiger);
    paint(rightBrow, leftBrow);
    erase(leftCheek, leftCheek + Vec2(5, 0));
    player.tapItem(ladybird);
    paint({-120, 0}, {-90, 0});
    pressNext();
    player.dragItem(3, inWorld(chin + Vec2(0, 15)));
    pressNext();
    player.dragItem(7, inWorld({115, -125}));
    player.wait(3);

    const Size paintSize = face()->getModelTopLayer()->contentSize();
    // Stickers count from the layer's corner and probes from the middle of the paint, so the
    // centre is taken off.
    const Vec2 gem = stickers().front()->position() - paintSize.center();
    const Vec2 tulip = stickers().back()->position() - paintSize.center();
    // The gem is wide above and pointed below.
    const std::vector<Vec2> probes{
        {-84, 20}, {0, -20}, leftCheek, tulip + Vec2(-8, 6), gem + Vec2(-14, 10), gem + Vec2(-22, -18)};
    // The colours are compared with the photo, so they are read while no other animation is moving
    // her.
    player.await("her to be still", [&] { return animation() == "aniNormal"; });
    std::vector<Rgba> made;
    for (Vec2 probe : probes) made.push_back(colourAt(probe));

    pressNext();
    player.arriveAt(GameNumber::PetChoice);
    Walk::named("petChoice").steps(player);
    Walk::named("petCrown").steps(player);
    ASSERT_EQ(player.gameNumber(), GameNumber::GroupPhoto);
    player.wait(2.5f);
    player.tap("photoButton");
    player.await("the photo", [&] { return player.find("yes"); });

    // The saved photo is the middle of the window.
    const auto inPhoto = [](Vec2 point) { return Vec2(point.x - (1363 - 1024) / 2.0f, 768 - point.y); };
    // The places of the head and the jewel are read while the photo waits for its answer, before
    // the tap on yes moves the game on.
    HXSkeletonAnimation* heroine = player.top<PrincessModel>()->getSkeleton();
    const Affine head = heroine->nodeToWorld() * heroine->findBone("head")->toWorld;
    const Node* jewel = player.top<PetCrown>()->getCrownSprite()->children().back();
    const Image jewelPicture = *Image::load(Player::pictureOf(jewel));
    const Vec2 jewelPlace = inPhoto(jewel->worldPosition());
    player.tap("yes");
    player.wait(1);
    const Image photo =
        *Image::load(GameManager::getAtlasSavePath() + GameManager::getSavePhotosFileFromIndex(1));

    // Her head is 2.5 times smaller here, and the middle of the paint lies 75.2 above its bone.
    for (size_t i = 0; i < probes.size(); ++i) {
        // The left cheek (-125, -128) shrinks to (-50, -51.2) and, raised by 75.2, lies at (-50,
        // 24) from the head's bone.
        const Vec2 point = inPhoto(transformPoint(head, Vec2(0, 75.2f) + probes[i] / 2.5f));
        // The summed difference may reach 69, which leaves room for the blending that comes with
        // the smaller size.
        EXPECT_LT(difference(photo.at(point.x, point.y), made[i]), 70) << "probe " << i;
    }
    const Rgba jewelColour = jewelPicture.at(jewelPicture.width() / 2, jewelPicture.height() / 2);
    EXPECT_LT(difference(photo.at(jewelPlace.x, jewelPlace.y), jewelColour), 70);
    EXPECT_GE(player.stars(), 1);
}

} // namespace
} // namespace kovra
