// The baked dog and cat, held against what the game asks of them.
#include "engine/files/Files.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "tables/ModelTemplate.h"

namespace kovra {
namespace {

using Names = std::vector<std::string>;

const Names healthyAnimations = {"aniIdle",      "aniIdle01",      "aniIdle02",         "aniIdle03",
                                 "aniAdd",       "aniCancel",      "aniHappy",          "aniKiss",
                                 "aniIcon_idle", "aniIcon_choose", "aniGeneral_idle01", "aniGeneral_idle02"};
// Played without a skin, while the healthy animations are played with the one from the model's
// row.
const Names patientsAnimations = {"aniSickidle01",    "aniSickidle02",     "aniSad",
                                  "aniPain",          "aniGeneral_pain",   "aniGeneral_sad01",
                                  "aniGeneral_sad02", "aniGeneral_cure01", "aniGeneral_cure02"};
const Names thorns = {"thorn01", "thorn02", "thorn03", "thorn04", "thorn05", "thorn06", "thorn07"};

class PetsTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    // Leaves the skin unset, because the patients are tested without one; the test of the crown
    // puts it on itself.
    void SetUp() override {
        Files::setRoot(bakedAssetsDir());
        row = ConfigDataTemplate<ModelTemplate>::copyOf("model" + std::to_string(GetParam()));
        pet = HXSkeletonAnimation::createWithFile(row.jsonFile, row.atlasFile);
        ASSERT_TRUE(pet);
    }

    bool shows(const std::string& name) {
        const SkeletonSlot* slot = pet->findSlot(name);
        return slot && slot->attachment && slot->color.a > 0;
    }

    // Plays each to its end, and calls `look` after every frame.
    void play(const Names& animations, const std::function<void()>& look) {
        for (const std::string& name : animations) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(pet->playAnimation(name));
            // Ends after ten seconds of frames, or at the first failure, so that one fault is not
            // reported again for each frame. HasFailure covers the whole test: once something has
            // failed, the animations after it start but play no frames.
            for (int left = 600; !pet->isSkeletonAniCompleted() && !HasFailure(); --left) {
                ASSERT_GT(left, 0) << "it does not end";
                pet->update(1.f / 60);
                look();
            }
        }
    }

    ModelTemplate row;
    Ref<HXSkeletonAnimation> pet;
};

INSTANTIATE_TEST_SUITE_P(Models, PetsTest, testing::Values(7, 8));

// Without a skin, the slots have to be filled by what the skeleton itself brings along. They are
// checked in every frame, as an animation could hide one for a moment.
TEST_P(PetsTest, APatientIsWholeWithoutASkin) {
    play(patientsAnimations, [&] {
        for (const char* slot : {"head", "eyes", "mouth", "trunk", "legL", "legR", "tail"})
            EXPECT_TRUE(shows(slot)) << slot;
    });
    for (const char* bone : {"root", "cold01", "nose01", "infusion01", "injection01", "stethoscope01"})
        EXPECT_TRUE(pet->findBone(bone)) << bone;
}

// Two marks within 50 of the plaster would open two panels.
TEST_P(PetsTest, ThornsStayApartAtTheDoctors) {
    constexpr float patientScale = 1.4f;
    // Makes sure that the bones exist before their positions are asked for.
    for (const std::string& thorn : thorns) ASSERT_TRUE(pet->findBone(thorn)) << thorn;
    // Two marks that are both within 50 of one point are at most 100 apart. The pet is drawn at
    // 1.4 times its size, so in its own units the gap must be more than 100 / 1.4, about 71.4.
    // With `b` below `a`, each of the 21 pairs is measured once per frame.
    play(patientsAnimations, [&] {
        for (size_t a = 0; a < thorns.size(); ++a)
            for (size_t b = 0; b < a; ++b)
                EXPECT_GT(glm::distance(pet->getBonePosition(thorns[a]), pet->getBonePosition(thorns[b])),
                          100 / patientScale)
                    << thorns[a] << " and " << thorns[b];
    });
}

TEST_P(PetsTest, TheCrownKeepsItsSizeAndItsPlaceStaysClear) {
    ASSERT_TRUE(pet->setSkin(row.skinName));
    ASSERT_TRUE(shows("collar") && shows("touguan/touguan000"));
    const SkeletonBone* crown = pet->findBone("touguan");
    ASSERT_TRUE(crown);
    // Hidden once, before the animations. An animation that set the opacity of this slot would
    // bring it back, and the check in each frame would catch that.
    pet->setSlotOpacity("touguan/touguan000", 0);
    play(healthyAnimations, [&] {
        EXPECT_TRUE(shows("eyes") && shows("mouth"));
        EXPECT_FALSE(shows("touguan/touguan000"));
        EXPECT_NEAR(crown->worldScale.x, 0.5, 0.001);
        EXPECT_NEAR(crown->worldScale.y, 0.5, 0.001);
        // The crown's bone may move up and down with the head, but its height has to stay between
        // 285 and 335.
        EXPECT_NEAR(pet->getBonePosition(crown).y, 310, 25);
    });
}

} // namespace
} // namespace kovra
