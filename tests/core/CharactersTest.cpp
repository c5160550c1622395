/*
 * Puts character models into a running game and judges them by what a player would see. Looks are
 * compared pixel by pixel after drawing a single node offscreen, and behaviour by the name of the
 * animation on a skeleton track. The fixture gives each test an empty scene to add models to.
 * Outfit keys stored through GameManager outlive both the model and the scene, and the outfit
 * tests build on that by creating a new heroine after each change to the store.
 */
#include "core/characters/Character.h"
#include "core/characters/GuestModel.h"
#include "core/characters/NpcTalking.h"
#include "core/characters/PrincessHairModel.h"
#include "core/characters/PrincessModel.h"
#include "core/characters/SpriteBlur.h"
#include "core/scene/PBase.h"
#include "core/state/GameManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Label.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

struct Characters : PlayTest {
    Characters() { openEmptyScene(); }

    void openEmptyScene() {
        director().replaceScene(Scene::create());
        player.tick();
    }

    // The running scene keeps the model, so the pointer is good only as long as that scene lives.
    // The model's origin sits at (680, 50), which is why the guest test taps at (680, 300), higher
    // up on the same line.
    template <class Model>
    Model* added(Model* model) {
        model->setPosition(680, 50);
        director().runningScene()->addChild(model);
        return model;
    }

    // Paints only the given node, so models added earlier to the same scene don't show up in the
    // result. The pixels come row by row from the top, 1363 to a row, and are copied because the
    // image ends with this call.
    static std::vector<Rgba> lookOf(Node* node) {
        RenderTexture* canvas = RenderTexture::create(1363, 768);
        canvas->beginWithClear();
        canvas->paint(node);
        canvas->end();
        const Image image = canvas->image();
        return {image.pixels().begin(), image.pixels().end()};
    }

    std::vector<Rgba> lookOfNewHeroine() { return lookOf(added(PrincessModel::create(false))); }
    static std::string playing(ModelBase* model, int track) {
        return model->getSkeleton()->getPlayingAnimationName(track);
    }
};

// The last argument of the change calls decides whether a choice is stored. With false, only this
// model wears it and the next new heroine is plain; with true, it is there again after a restart.
TEST_F(Characters, TheHeroineWearsHerOutfitAfterARestartAndAHairChange) {
    const auto plain = lookOfNewHeroine();
    PrincessModel* heroine = added(PrincessModel::create(false));
    heroine->onCappaChanged("P001_cappa_002", false);
    heroine->onDressChanged("P001_dress_005", false);
    const auto dressed = lookOf(heroine);
    EXPECT_FALSE(dressed == plain);
    EXPECT_TRUE(lookOfNewHeroine() == plain) << "without effect nothing is stored";

    // The heroine already wears both items, so these calls add nothing to her look and are made
    // for the storing alone.
    heroine->onCappaChanged("P001_cappa_002", true);
    heroine->onDressChanged("P001_dress_005", true);
    player.restart();
    openEmptyScene();
    heroine = added(PrincessModel::create(false));
    EXPECT_TRUE(lookOf(heroine) == dressed);
    heroine->onHairChanged("P001_hair_004", false);
    EXPECT_FALSE(lookOf(heroine) == dressed);
    // Going back to hair 001 must restore every pixel, which shows that changing hair takes
    // neither the cappa nor the dress off.
    heroine->onHairChanged("P001_hair_001", false);
    EXPECT_TRUE(lookOf(heroine) == dressed);
}

TEST_F(Characters, AStoredKeyThatNamesNoItemCountsAsNone) {
    const auto plain = lookOfNewHeroine();
    for (const char* key : {"nonsense", "P001_hair_999", "P004_Flower_002", ":"}) {
        // Each key goes into all six kinds at once, so a key naming a hair is also tried as a
        // dress, a glove and so on.
        for (const char* kind : {"acc", "cappa", "crown", "dress", "glove", "hair"})
            GameManager::setMakeUpItemKey(kind, key);
        EXPECT_TRUE(lookOfNewHeroine() == plain) << key;
    }
    EXPECT_EQ(GuestModel::create(99, true), nullptr);
}

TEST_F(Characters, ATappedGuestFidgetsNeverTwiceAlikeAndGoesBackToIdling) {
    GuestModel* guest = added(GuestModel::create(PrincessA, true));
    guest->setStandbyAnimation({"aniSmile", "aniHappy"});
    std::string last;
    for (int round = 0; round < 4; ++round) {
        player.tap({680, 300});
        const std::string fidget = playing(guest, 1);
        // In the first round last is empty, so the comparison with it also demands that something
        // is playing on track 1 at all.
        EXPECT_THAT(fidget, testing::AllOf(testing::Ne("aniIdle"), testing::Ne(last)));
        player.tap({680, 300});
        // The second tap comes while the guest is still fidgeting and must not start another one.
        // The assignment inside the check keeps the name for the next round's comparison.
        EXPECT_EQ(playing(guest, 1), last = fidget);
        player.await("idling", [&] { return guest->isIdling(); });
    }
}

TEST_F(Characters, ASeatedCharacterStopsInTheMiddleOfItsWait) {
    GuestModel* guest = added(GuestModel::create(PrinceA, false));
    const Ref<Character> seated = Character::create(guest, nullptr);
    seated->setIdleAniNames({"aniHappy"});
    seated->startIdleAnimations();
    // By 6.2 seconds the first wait is over and the idle animation is running on track 100, apart
    // from the basic one on track 0.
    player.wait(6.2f);
    EXPECT_EQ(playing(guest, 100), "aniHappy");
    player.await("idling", [&] { return playing(guest, 0) == "aniIdle"; });
    seated->stopIdleAnimations();
    // Watches for 7 seconds, longer than the 6.2 in which the first animation appeared, so a wait
    // that went on after the stop would be caught.
    EXPECT_FALSE(player.waitUntil([&] { return !playing(guest, 100).empty(); }, 7));
}

TEST_F(Characters, TheSalonHeroineTakesOnlyKnownHighlightsAndReactsOnlyWhileIdling) {
    PrincessHairModel* heroine = added(PrincessHairModel::create());
    player.tick();
    // The rectangle is read anew for each tap, since it belongs to the current skeleton and that
    // is replaced halfway through the test.
    const auto tapHer = [&] { player.tap(heroine->getSkeleton()->getContentRectInWorld().center()); };
    // Counts the systems alive at this moment. Earlier ones may still be there, so the cases below
    // compare the count before and after a single call.
    const auto changes = [&] {
        return std::ranges::count(player.all<ParticleSystem>(), "particles/008change.plist",
                                  &ParticleSystem::file);
    };
    const std::string picked = heroine->getLastPlayRanAni();
    tapHer();
    EXPECT_EQ(heroine->getLastPlayRanAni(), picked) << "the towelled heroine takes no notice";

    heroine->replaceSkeletonIntoHairSkeleton();
    EXPECT_EQ(playing(heroine, 1), "aniIdle101");
    struct Case {
        int lights;
        bool withEffect;
        int sparkles;
        int kept;
        bool replays;
    };
    // Index 0 is taken with one sparkle. Index 5 is refused: no sparkle, and the index stays 0.
    // Index 2 is kept and starts a reaction. Repeating 2 sparkles again but leaves the reaction
    // that is already playing alone.
    for (const Case& step : {Case{0, false, 1, 0, false}, Case{5, true, 0, 0, false},
                             Case{2, true, 1, 2, true}, Case{2, true, 1, 2, false}}) {
        const auto before = changes();
        const std::string was = playing(heroine, 1);
        heroine->setPrinceHairLights(step.lights, step.withEffect);
        EXPECT_EQ(changes() - before, step.sparkles) << step.lights;
        EXPECT_EQ(heroine->getLightsIndex(), step.kept);
        EXPECT_EQ(playing(heroine, 1) != was, step.replays) << step.lights;
    }
    // The names end in the index plus one: index 0 idled as aniIdle101, and index 2 gives names
    // ending in 03.
    EXPECT_THAT(playing(heroine, 1), testing::AnyOf("aniIdle203", "aniIdle303", "aniIdle403"));

    // Starts from the reaction that the highlights set off, so the first tap may not repeat that
    // one either.
    std::string last = playing(heroine, 1);
    for (int round = 0; round < 3; ++round) {
        player.await("idling", [&] { return playing(heroine, 1) == "aniIdle103"; });
        tapHer();
        const std::string reaction = playing(heroine, 1);
        EXPECT_THAT(reaction,
                    testing::AllOf(testing::EndsWith("03"), testing::Ne("aniIdle103"), testing::Ne(last)));
        tapHer();
        EXPECT_EQ(playing(heroine, 1), last = reaction);
    }
}

struct TalkingScene : PBase {
    GameNumber getGameNumber() const override { return GameNumber::HairSalon; }
    bool init() override {
        // The layout has to load before the dialogue is set up, and a failure in any step stops
        // the rest and fails the scene.
        return PBase::init() && initSceneJson("game/json/nodress.json") && initPlayNpcAni();
    }
    void onNpcTalkEndCallBack() override { PBase::onNpcTalkEndCallBack(), ++endings; }
    int endings = 0;
};

TEST_F(Characters, TheDialogueRotatesAndEndsOnceWhetherHeardOrSkipped) {
    // Three rows take turns and the fourth scene starts over with row 1. Row 2 is skipped and the
    // others are heard to the end, so both ways of ending are covered.
    for (const int row : {1, 2, 3, 1}) {
        director().replaceScene(sceneOf<TalkingScene>());
        player.tick();
        EXPECT_EQ(store().getInt("P008lastnpcIndex"), row);
        const auto lines = ConfigDataTemplate<AnimeTemplate>::copyOf(fmt::format("P008:{}", row));
        if (row == 2) {
            player.skipDialogue();
            EXPECT_EQ(player.timesHeard(lines.guestSound) + player.timesHeard(lines.princessSound), 0);
        } else {
            std::set<std::string> read;
            // The condition also collects: on each check it notes the texts that are fully opaque,
            // because a line is gone again by the time the dialogue ends.
            player.await("the last word", [&] {
                for (Label* label : player.all<Label>()) {
                    if (label->opacity() == 255) read.insert(label->text());
                }
                return !player.top<NpcTalking>();
            });
            EXPECT_THAT(read, testing::IsSupersetOf({lines.guestText, lines.princessText}));
        }
        EXPECT_EQ(static_cast<TalkingScene*>(player.scene())->endings, 1);
        EXPECT_TRUE(player.scene()->isEnabled());
        // Drops the sounds of this round, so that the skipped row is not charged with earlier
        // ones.
        player.audio().clearHistory();
    }
}

TEST_F(Characters, BothBlursSoftenAnEdge) {
    Image edge(60, 8, Rgb::black());
    // Columns 0 to 29 stay black and 30 to 59 turn white, so column 30 is the first white one
    // beside the edge.
    for (int y = 0; y < 8; ++y) std::fill_n(&edge.at(30, y), 30, Rgb::white());
    const std::string file = player.options().dataDir + "/edge.png";
    edge.save(file);
    const auto isGrey = testing::AllOf(testing::Gt(60), testing::Lt(195));

    SpriteBlur* sprite = SpriteBlur::create(file, 10, 8);
    ASSERT_TRUE(sprite);
    // The 60 by 8 sprite is centred here, so it fills the top left corner of the canvas. Row 4,
    // column 30 of the canvas is then the same place in the picture.
    sprite->setPosition(30, 768 - 4);
    EXPECT_THAT(lookOf(sprite)[1363 * 4 + 30].r, isGrey);

    cupBlur(edge, 20);
    EXPECT_THAT(edge.at(30, 4).r, isGrey);
    // The outermost column is 30 pixels from the nearest black one and must stay pure white, so
    // nothing dark may be mixed in from beyond the border.
    EXPECT_EQ(edge.at(59, 4).r, 255);
}

} // namespace
} // namespace kovra
