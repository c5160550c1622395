// The baked heroine, princes and princesses, held against what the game asks of them.
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "tables/AnimeTemplate.h"
#include "tables/ModelTemplate.h"
#include "tables/OutfitTemplates.h"
#include "tables/ScrollItemTemplate.h"

#include <set>

namespace kovra {
namespace {

using Names = std::vector<std::string>;
using testing::ElementsAre;

// The number of her model, "model1"; the tests for each person compare their parameter with it.
constexpr int heroine = 1;
constexpr float frame = 1.f / 60;

const Names everyonesAnimations = {"aniIdle",  "aniTalk",  "aniSmile", "aniNod", "aniShake",
                                   "aniHappy", "aniShoke", "aniWave",  "aniSad", "aniSalute"};
const Names hostsAnimations = {"aniIdle01", "aniIdle02", "aniIdle03"};
const Names heroinesAnimations = {"aniIdle2",     "aniIdle3", "aniCoversmile", "aniLookup", "aniLookdown",
                                  "aniLookdown2", "aniHair",  "aniWow",        "aniSnot",   "aniCure"};

// What differs between the builds at table.
struct Manners {
    // Stands between the meal and the number of the stage, and may be empty.
    std::string stagePrefix;
    std::string drinkingHand;
    // The two slots are this name followed by "01" and "02".
    std::string chopstickSlot;
    // In seconds.
    float shortestDrink;

    // For meal "aniEat" and number 2 this is "aniEat02" with the prefix "0" and "aniEat2" with an
    // empty one.
    std::string stage(const std::string& meal, int number) const {
        return meal + stagePrefix + std::to_string(number);
    }
};

const std::map<int, Manners> mannersByType = {
    {ModelTemplate::Heroine, {"0", "aniDrinkhand", "kuaizi", 4.3f}},
    {ModelTemplate::Prince, {"0", "aniDrinkhand", "kuai", 3.3f}},
    {ModelTemplate::Princess, {"", "aniDrinkHand", "kuaizi", 4.1f}},
};

// 7 becomes 1007, and without its first digit "007". This holds from 0 to 999; 1000 would come out
// as "000".
std::string threeDigits(int number) {
    return std::to_string(1000 + number).substr(1);
}

class PeopleTest : public EngineTest {
protected:
    // Replaces the person with a new one in its own skin, so a test may call it again to start
    // afresh. An ASSERT that fails in here leaves just this method, which is why test bodies wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    void load(int model) {
        Files::setRoot(bakedAssetsDir());
        row = ConfigDataTemplate<ModelTemplate>::copyOf("model" + std::to_string(model));
        person = HXSkeletonAnimation::createWithFile(row.jsonFile, row.atlasFile);
        ASSERT_TRUE(person);
        ASSERT_TRUE(person->setSkin(row.skinName));
    }

    // A slot shows when it exists, holds an attachment and is not fully transparent. A true result
    // therefore also means that findSlot may be dereferenced.
    bool shows(const std::string& name) {
        const SkeletonSlot* slot = person->findSlot(name);
        return slot && slot->attachment && slot->color.a > 0;
    }

    // Plays it to its end, and calls `look` after every frame.
    void play(
        const std::string& animation, const std::function<void()>& look = [] {}) {
        ASSERT_TRUE(person->playAnimation(animation)) << animation;
        // 600 frames at 60 a second allow ten seconds; an animation that goes on longer fails here
        // and does not hang the test. An ASSERT that fails inside `look` ends that one call, and
        // the frames go on.
        for (int left = 600; !person->isSkeletonAniCompleted(); --left) {
            ASSERT_GT(left, 0) << animation << " does not end";
            person->update(frame);
            look();
        }
    }

    float fromMouth(const std::string& bone) {
        return glm::distance(person->getBonePosition(bone), person->getBonePosition("mouth"));
    }

    // Puts the picture on first and then asks whether the slot shows it, whether it is marked as
    // set by code and whether the proportions fit.
    void expectWearable(const SlotPicture& picture) {
        person->setSlotTexture(picture.slot, picture.file);
        EXPECT_TRUE(Files::exists(picture.file)) << picture.file;
        ASSERT_TRUE(shows(picture.slot)) << picture.slot;
        const SkeletonSlot& slot = *person->findSlot(picture.slot);
        EXPECT_TRUE(slot.setByCode) << picture.slot;
        if (picture.file.ends_with("none.png")) return;
        const Size drawn = TextureCache::instance().load(picture.file)->size();
        const Size box = slot.attachment->size;
        // Compares width by height. A picture of 200 x 100 fits a box of 101 x 50, as 2.00 and
        // 2.02 are within 0.03, but not one of 210 x 100.
        EXPECT_NEAR(drawn.width / drawn.height, box.width / box.height, 0.03)
            << picture.file << " is stretched";
    }

    template <class Row>
    void expectAllWearable(const std::string& kind, int count) {
        // "dress" and 18 run from "P001_dress_001" to "P001_dress_018". The ASSERT has to come
        // before the row is dereferenced.
        for (int number = 1; number <= count; ++number) {
            const std::string key = "P001_" + kind + "_" + threeDigits(number);
            ASSERT_TRUE(ConfigDataTemplate<Row>::find(key)) << key;
            for (const SlotPicture& picture : ConfigDataTemplate<Row>::find(key)->pictures())
                expectWearable(picture);
        }
    }

    ModelTemplate row;
    // Not part of a scene, so time passes for it only when a test calls update.
    Ref<HXSkeletonAnimation> person;
};

class EachPersonTest : public PeopleTest, public testing::WithParamInterface<int> {
protected:
    // A fatal failure during SetUp keeps GoogleTest from running the test body, so `person` is
    // there and wears its skin when a body starts.
    void SetUp() override { load(GetParam()); }
    const Manners& manners() const { return mannersByType.at(row.modelType); }
};

// The end of the range is left out: models 1 to 6.
INSTANTIATE_TEST_SUITE_P(Models, EachPersonTest, testing::Range(1, 7));

TEST_P(EachPersonTest, EveryAnimationKeepsAFaceAndEndsAtRest) {
    Names names = everyonesAnimations;
    const Names& own = GetParam() == heroine ? heroinesAnimations : hostsAnimations;
    names.insert(names.end(), own.begin(), own.end());
    // Has to come before the loop, which reads the table's map directly. The dialogues add the
    // animations they ask of this person: the heroine's from each line, a guest's from the lines
    // with that guest's number.
    AnimeTemplate::InitData();
    for (const auto& [key, dialogue] : ConfigDataTemplate<AnimeTemplate>::mapdata) {
        if (GetParam() == heroine) names.push_back(dialogue->princessAni);
        if (GetParam() == dialogue->guestModelNo) names.push_back(dialogue->guestAni);
    }

    // Taken before anything plays. Each animation must bring the right hand back to within 2 of
    // this place, so that the next one can follow without a jump.
    const Vec2 restingHand = person->getBonePosition("handR");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        play(name, [&] {
            for (const char* slot : {"head", "eyes", "lips", "hairFront", "handL"})
                ASSERT_TRUE(shows(slot)) << slot;
        });
        EXPECT_LT(glm::distance(person->getBonePosition("handR"), restingHand), 2);
    }
}

TEST_P(EachPersonTest, MouthsAreLevelInADialogue) {
    // The height of the person in a dialogue and that of the mouth add up to between 350 and 380
    // for everyone.
    EXPECT_NEAR(row.talkPosY + person->getBonePosition("mouth").y, 365, 15);
}

TEST_P(EachPersonTest, TalkingLeavesTheBodyToOtherTracks) {
    person->playAnimation("aniWave", false, 1);
    person->update(0.7f);
    const Vec2 raisedHand = person->getBonePosition("handR");
    person->playAnimation("aniTalk", true, 2);
    // No time passes, so the wave on track 1 stays where it was. If the hand moved now, talking on
    // track 2 would have moved it, and that is why the positions are compared exactly.
    person->update(0);
    EXPECT_EQ(person->getBonePosition("handR"), raisedHand);
}

TEST_P(EachPersonTest, EveryBiteGoesFromThePlateToTheMouth) {
    for (const char* meal : {"aniChops", "aniEat"}) {
        SCOPED_TRACE(meal);
        std::vector<float> distances;
        // Set again for each meal, because the listener refers to `distances`, which lives for one
        // pass of the loop.
        person->setEventListener([&](int, const SkeletonEvent& event) {
            if (event.name == "food" && event.stringValue) distances.push_back(fromMouth("bite"));
        });
        play(manners().stage(meal, 2) + "hand");
        ASSERT_GE(distances.size(), 4u);
        ASSERT_EQ(distances.size() % 2, 0u);
        // The events come in pairs, first at the plate and then at the mouth: 130, 10, 140, 12
        // would be two good bites. The check for an even count above keeps `bite + 1` inside the
        // list.
        for (size_t bite = 0; bite < distances.size(); bite += 2) {
            EXPECT_GT(distances[bite], 120);
            EXPECT_LT(distances[bite + 1], 15);
        }
    }
}

TEST_P(EachPersonTest, TheCupReachesTheMouth) {
    // If the cup never shows, this start value stays and fails the check below.
    float nearest = 1000;
    float seconds = 0;
    play("aniDrink", [&] {
        seconds += frame;
        if (shows("toolL")) nearest = std::min(nearest, fromMouth("gripL"));
    });
    EXPECT_LT(nearest, 40);
    EXPECT_GE(seconds, manners().shortestDrink);
}

TEST_P(EachPersonTest, HandTwinsShowOnlyHandsAndLastAsLong) {
    // Maps each seated animation to the one that shows the hands alone. Drinking has a name of its
    // own for it; the meals add "hand", as in "aniEat01" and "aniEat01hand".
    std::map<std::string, std::string> twins = {{"aniDrink", manners().drinkingHand}};
    for (const char* meal : {"aniChops", "aniEat"})
        for (int number : {1, 2, 3})
            twins[manners().stage(meal, number)] = manners().stage(meal, number) + "hand";

    for (const auto& [seated, hands] : twins) {
        SCOPED_TRACE(hands);
        // A new person for each pair, so that no slot is left over from the pair before. The
        // seated animation then plays first, and the hands have to hide the body that it showed.
        load(GetParam());
        play(seated);
        EXPECT_TRUE(shows("head"));
        play(hands, [&] {
            for (const char* slot :
                 {"head", "eyes", "hairBack", "torso", "skirt", "dress008", "crown", "glove012"})
                ASSERT_FALSE(shows(slot)) << slot;
            ASSERT_TRUE(shows("handL"));
        });
        EXPECT_EQ(person->getAnimation(seated)->duration, person->getAnimation(hands)->duration);
        const std::string sticks = manners().chopstickSlot;
        for (const std::string& slot : Names{sticks + "01", sticks + "02", "food01", "food02"})
            EXPECT_TRUE(shows(slot)) << slot;
    }
    // Asks for an attachment and, unlike shows, not for a visible color.
    EXPECT_TRUE(person->findSlot("art")->attachment);
}

TEST_F(PeopleTest, TheHeroineCanWearTheWholeWardrobe) {
    ASSERT_NO_FATAL_FAILURE(load(heroine));
    expectAllWearable<ClothTemplate>("dress", 18);
    expectAllWearable<CrownTemplate>("crown", 13);
    expectAllWearable<CappaTemplate>("cappa", 7);
    expectAllWearable<GloveTemplate>("glove", 5);
    for (int number = 1; number <= 13; ++number)
        expectWearable(
            {"acc",
             ConfigDataTemplate<ScrollItemTemplate>::copyOf("P001_acc_" + threeDigits(number)).itemFile});
    for (int number = 7; number <= 13; ++number) EXPECT_TRUE(shows("glove" + threeDigits(number))) << number;

    std::set<const SkeletonAttachment*> fringes;
    for (int number = 1; number <= 10; ++number) {
        // The last skin is cleared and the pose reset before the next hair goes on, so that what
        // shows comes from this skin.
        person->clearSkin();
        person->setToSetupPose();
        ASSERT_TRUE(person->setSkin("hair" + threeDigits(number)));
        EXPECT_TRUE(shows("hairBack") && shows("hairFront") && shows("eyes")) << number;
        fringes.insert(person->findSlot("hairFront")->attachment);
    }
    // The set holds pointers, so two hairs that shared one fringe would leave fewer than ten.
    EXPECT_EQ(fringes.size(), 10u);
}

TEST_F(PeopleTest, TheWardrobeHasItsIcons) {
    // This test loads no person, so it sets the root itself.
    Files::setRoot(bakedAssetsDir());
    ScrollItemTemplate::InitData();
    for (const auto& [key, item] : ConfigDataTemplate<ScrollItemTemplate>::mapdata)
        EXPECT_TRUE(!key.starts_with("P001_") || Files::exists(item->iconFile)) << key;
    for (const char* icon : {"dress/dummy", "giftdress/014", "giftdress/018"})
        EXPECT_TRUE(Files::exists("game/03_minigame/p001/ui/icon/" + std::string(icon) + ".png")) << icon;
}

TEST_F(PeopleTest, GlovesCloseRoundTheCutleryAndOpenAgain) {
    ASSERT_NO_FATAL_FAILURE(load(heroine));
    Names gloves;
    person->setEventListener([&](int, const SkeletonEvent& event) {
        // An event without a string is kept as an empty name, so it breaks the expected list and
        // is not passed over.
        if (event.name == "handy" || event.name == "handz") gloves.push_back(event.stringValue.value_or(""));
    });
    for (const char* stage : {"aniChops01", "aniChops03", "aniEat01", "aniEat03", "aniDrink"}) play(stage);
    // The list runs through all five animations in the order they are played, so changing that
    // order changes what is expected.
    EXPECT_THAT(gloves, ElementsAre("glove007", "glove012", "glove011", "glove012", "glove007", "glove012"));

    // For the first slot and pair the path is the row's folder followed by
    // "glove007/cloth001_glove007.png".
    for (const std::string slot : {"glove007", "glove009", "glove011"})
        for (int pair = 1; pair <= 5; ++pair)
            expectWearable({slot, ConfigDataTemplate<GloveTemplate>::copyOf("P001_glove_001").folder + slot +
                                      "/cloth" + threeDigits(pair) + "_" + slot + ".png"});
}

TEST_F(PeopleTest, FacePaintHasTheSizeOfThePaintersCanvas) {
    ASSERT_NO_FATAL_FAILURE(load(heroine));
    Vec2 anchor, position;
    Size size;
    float rotation = 0;
    // Fills in all four values, of which the size matters here: 430 to 432 wide and 493 to 495
    // high.
    person->getSlotInfo("layer", anchor, position, size, rotation);
    EXPECT_NEAR(size.width, 431, 1);
    EXPECT_NEAR(size.height, 494, 1);
    EXPECT_TRUE(shows("dress"));
}

} // namespace
} // namespace kovra
