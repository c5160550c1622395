/*
 * Plays the doctor's scene with a simulated finger and checks what it then shows, sounds and
 * scores. admit stores the number of past visits and opens the scene, so a test starts with a
 * known patient. DoctorCures plays whole visits up to the group photo, and DoctorGuide samples the
 * pointing finger tick by tick. The remaining tests share the lookups of Doctor, with the cat for
 * thorns and the dog for the cold. Gestures depend on their order: a tool is taken up, brought to
 * its place and let go, and the waits give the scene time to answer.
 */
#include "play/PlayTest.h"

#include "core/characters/GuestModel.h"
#include "core/scene/PBase.h"
#include "core/state/GameManager.h"
#include "engine/render/TextureCache.h"
#include "play/walks/DoctorWalk.h"
#include "services/dialog/KRModalDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The patients take turns; this is how many visits have gone before.
enum Visit { DogsVisit, HeroinesVisit, CatsVisit };

// The index is written before the scene opens, so that the scene can find it. Writing it on each
// call also lets a test admit a patient again with the same player, whatever the visit before has
// stored.
void admit(Player& player, Visit visit) {
    UserDefaults::instance().setInt("P009lastnpcIndex", visit);
    player.open(GameNumber::Doctor);
    player.skipDialogue();
    player.wait(1.5f);
}

// Model numbers below Dog are left out, so the heroine's own visit gives an empty list. Duplicates
// stay in, so a pet that stood in the photo twice would fail the comparison.
std::vector<int> petsInPhoto(Player& player) {
    std::vector<int> pets;
    for (const GuestModel* guest : player.all<GuestModel>()) {
        if (guest->getModelNo() >= Dog) pets.push_back(guest->getModelNo());
    }
    return pets;
}

struct Patient {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    Visit visit;
    // One visit treats five tools, so a single seed cannot reach the eight that the test asks for.
    // With two seeds, as for the dog, at most two tools may repeat: 5 + 5 - 2 = 8. A change in how
    // seeds pick tools may call for other seeds here.
    std::vector<unsigned> seeds;
    std::vector<int> pets;
};

struct DoctorCures : testing::TestWithParam<Patient> {};

TEST_P(DoctorCures, WithAllEightTreatmentsAndShowsThePatientInThePhoto) {
    std::set<std::string> used;
    for (unsigned seed : GetParam().seeds) {
        SCOPED_TRACE(seed);
        Player player({.seed = seed});
        int stages = 0;
        if (const char* folder = std::getenv("KOVRA_SHOTS")) {
            // The folder is captured by value because its variable ends with the if, while the
            // callback is still called later. The counter starts again with each seed, which is
            // why the seed is part of the file name.
            player.onStage = [&, folder](const std::string& stage) {
                player.shot(
                    fmt::format("{}/{}-{}-{}-{}.png", folder, GetParam().name, seed, ++stages, stage));
            };
        }
        admit(player, GetParam().visit);
        player.stage("ill");
        std::vector<int> stars;
        for (const std::string& tool : offeredTools(player)) {
            treat(player, tool);
            used.insert(tool);
            stars.push_back(player.stars());
        }
        // The stars are read after each of the five tools: the first, third and fifth treatment
        // bring one, the second and fourth bring none.
        EXPECT_THAT(stars, ElementsAre(1, 1, 2, 2, 3));
        player.wait(2.6f);
        player.stage("cured");
        // The whole list is checked whatever the seed chose; a symptom that this patient did not
        // have passes as well.
        for (const char* symptom : {"ci.png", "kizu.png", "cired.png", "fever.png", "biti.png"})
            EXPECT_THAT(symptoms(player, symptom), IsEmpty()) << symptom;
        EXPECT_EQ(player.scene()->getSceneJson()->getSubSkeleton("kovra")->getAnimationName(1), "aniHappy");

        // The checks below read the photo's scene, so a failure here ends the test, the remaining
        // seeds included.
        ASSERT_TRUE(player.reaches(GameNumber::GroupPhoto));
        player.wait(2);
        player.stage("photo");
        EXPECT_EQ(player.stars(), 3);
        EXPECT_EQ(petsInPhoto(player), GetParam().pets);
        EXPECT_TRUE(player.find("bgshot009.png"));
        EXPECT_THAT(missingSoFar(), IsEmpty());
    }
    // Counted over all seeds of the patient, hence outside the loop.
    EXPECT_THAT(used, SizeIs(8));
}

INSTANTIATE_TEST_SUITE_P(, DoctorCures,
                         testing::Values(Patient{"dog", DogsVisit, {1, 2}, {Dog}},
                                         Patient{"heroine", HeroinesVisit, {1, 2, 4}, {}},
                                         Patient{"cat", CatsVisit, {1, 3, 4}, {Cat}}),
                         [](const auto& test) { return test.param.name; });

// Where the first plaster waits, the finger shows the way from it to the tray. The tray stands below every
// spot but the heroine's hands, which lie lower.
struct PlasterSpot {
    Visit visit;
    unsigned seed;
    // Chooses between the marks with the smallest and the greatest height.
    bool lowest;
    bool trayAbove;
};

TEST(DoctorGuide, LeadsFromTheFirstPlasterToTheTray) {
    // The heroine comes twice with the same seed, once for her highest mark and once for her
    // lowest, so the finger has to lead downwards as well as upwards.
    const PlasterSpot spots[] = {
        {HeroinesVisit, 4, true, true}, {HeroinesVisit, 4, false, false}, {CatsVisit, 1, true, false}};
    for (const auto& [visit, seed, lowest, trayAbove] : spots) {
        SCOPED_TRACE(testing::Message() << visit << " " << lowest);
        Player player({.seed = seed});
        admit(player, visit);
        // The plasters are refused until these two tools are done, in this order.
        treat(player, "nieziicon");
        treat(player, "mianicon");
        std::vector<Node*> marks = symptoms(player, "cired.png");
        // Sorted by rising y, and y points up, so the front is the lowest mark and the back the
        // highest.
        std::ranges::sort(marks, {}, [](const Node* mark) { return mark->worldPosition().y; });
        const Node* mark = lowest ? marks.front() : marks.back();
        takeUp(player, "tieicon");
        bring(player, player.scene()->getSceneJson()->getSubNode("tieicon"), mark->worldPosition());
        player.up();
        player.wait(0.6f);
        choose(player, "tie001");
        // The mark's user string is the key under which its plaster is found. That the plaster can
        // be moved serves as the sign that the mark has faded.
        Node* plaster = player.node(dynamic_cast<const HXBase*>(mark)->getUserString());
        player.await("the mark to fade",
                     [plaster] { return HXBase::convertToHXBase(plaster)->isMoveAble(); });

        const Node* finger = nullptr;
        for (Node* node : player.nodes(true)) {
            if (Player::pictureOf(node).ends_with("finger_001.png")) finger = node;
        }
        ASSERT_TRUE(finger);
        const Node* tray = player.scene()->getSceneJson()->getSubNode("plate");
        std::optional<Vec2> start;
        float nearest = 1e9f;
        // The finger is watched on each tick because its start and its nearest point to the tray
        // are gone by the end of the wait. Ticks with a transparent finger are passed over. If it
        // does not show at all, start stays empty and the assertion below fails.
        player.onTick = [&](double) {
            if (finger->opacity() == 0) return;
            if (!start) start = finger->worldPosition() - plaster->worldPosition();
            nearest = std::min(nearest, glm::distance(finger->worldPosition(), tray->worldPosition()));
        };
        player.wait(3.5f);
        // The callback refers to locals of this pass, so it is taken off before they go.
        player.onTick = {};
        EXPECT_EQ(tray->worldPosition().y > plaster->worldPosition().y, trayAbove);
        ASSERT_TRUE(start);
        EXPECT_LT(glm::length(*start), 6);
        EXPECT_LT(nearest, 2);
    }
}

struct Doctor : PlayTest {
    // Looked up afresh on each call, so it also finds the parts of a scene that admit has opened
    // again.
    HXSprite* part(const std::string& key) { return player.scene()->getSceneJson()->getSubSprite(key); }
    // A finished tool is known by its grey picture.
    bool isDone(const std::string& tool) { return part(tool)->isGrayEnabled(); }

    // Leaves the panel open with nothing chosen; the caller goes on with choose or closes it.
    void openPanel(const std::string& tool, Vec2 at) {
        takeUp(player, tool);
        bring(player, part(tool), at);
        player.up();
        player.wait(0.7f);
    }

    // The sound with which a tool refuses to be taken, or nothing.
    std::string refusal(const std::string& tool) {
        // The counts run on through the whole test, so what matters is the rise across the tap: 2
        // before and 3 after names the sound, 2 and 2 does not. Should both rise, the map's order
        // makes Common:0009 the answer.
        std::map<std::string, int> before;
        for (const char* id : {"Common:0009", "Common:0010"}) before[id] = player.timesHeard(id);
        player.tap(part(tool)->worldPosition());
        for (const auto& [id, times] : before) {
            if (player.timesHeard(id) > times) return id;
        }
        return "";
    }
};

// The cat always has thorns.
struct DoctorThorns : Doctor {
    void SetUp() override { admit(player, CatsVisit); }

    // Needs nieziicon in hand, since it is followSprite that moves to the thorn.
    void pull(const Node* thorn) { bring(player, part("followSprite"), thorn->worldPosition()); }
    // Call awaitTray first; a thorn let go before the tray has come returns to its wound.
    void reachForTray() { bring(player, part("followSprite"), part("plate")->worldPosition()); }
};

struct DoctorCold : Doctor {
    void SetUp() override {
        admit(player, DogsVisit);
        // The other tests count on these five tools. Should the draw change, this fatal failure
        // keeps their bodies from running on the wrong ones.
        ASSERT_THAT(offeredTools(player),
                    ElementsAre("coldicon", "shuyeicon", "zhenicon", "papericon", "tingzhenicon"));
    }

    void askForMedicine() { openPanel("coldicon", boneOfPatient(player, "cold01")); }
};

TEST_F(DoctorThorns, ToolsComeInTheirOrderAndOnlyOnce) {
    for (const char* early : {"mianicon", "tieicon"}) {
        EXPECT_EQ(refusal(early), "Common:0010");
        // It is the tool now due that shakes, also when the one tapped is two steps ahead.
        EXPECT_TRUE(part("nieziicon")->actionWithTag(PBase::ShakeTag));
        EXPECT_EQ(part(early)->z(), part(early)->getSavedZOrder());
        // Gives the shake time to run out, so that the next pass does not take it for its own.
        player.wait(2);
    }
    treat(player, "nieziicon");
    EXPECT_EQ(part("mianicon")->color(), Rgb::white());
    EXPECT_EQ(refusal("tieicon"), "Common:0010");
    EXPECT_TRUE(part("mianicon")->actionWithTag(PBase::ShakeTag));
    // Common:0009 answers for a tool that is already done, Common:0010 for one whose turn has not
    // come.
    EXPECT_EQ(refusal("nieziicon"), "Common:0009");
}

TEST_F(DoctorThorns, AThornGoesBackUnlessTheTrayHasArrived) {
    const Node* thorn = symptoms(player, "ci.png").front();
    takeUp(player, "nieziicon");
    pull(thorn);
    EXPECT_THAT(symptoms(player, "ci.png"), SizeIs(2));
    // Too short for the tray to arrive, so the finger lets go over its place while it is still on
    // the way. The thorn must then count again: 3, then 2 while it is held, then 3.
    player.wait(0.35f);
    reachForTray();
    player.up();
    player.wait(1.5f);
    EXPECT_EQ(player.timesHeard("P009:0017"), 0);
    EXPECT_THAT(symptoms(player, "ci.png"), SizeIs(3));
    const std::string& bone = dynamic_cast<const HXBase*>(thorn)->getUserString();
    EXPECT_LT(glm::distance(thorn->worldPosition(), boneOfPatient(player, bone)), 3);
    EXPECT_NEAR(part("hand")->worldPosition().x, -200, 1);
}

TEST_F(DoctorThorns, TheHandReturnsForAThornPulledWhileItLeaves) {
    takeUp(player, "nieziicon");
    // The list is taken once, before the loop. Asking again after a pull would give a shorter one,
    // as a held thorn no longer counts.
    for (const Node* thorn : symptoms(player, "ci.png")) {
        pull(thorn);
        awaitTray(player);
        reachForTray();
    }
    player.wait(2);
    EXPECT_TRUE(isDone("nieziicon"));
}

TEST_F(DoctorThorns, TheHandAskedBackAsItLeavesComesBackThoughItIsSentAwayAgain) {
    const std::vector<Node*> thorns = symptoms(player, "ci.png");
    takeUp(player, "nieziicon");
    pull(thorns[0]);
    awaitTray(player);
    reachForTray();
    // Asks for the hand while it is leaving, and letting go sends it off once more. It must still
    // end at x = 100, not at -200 where a hand that was sent away rests.
    pull(thorns[1]);
    player.up();
    player.wait(2);
    EXPECT_NEAR(part("hand")->worldPosition().x, 100, 1);
}

TEST_F(DoctorThorns, AToolTakenWhileTheLastThornRidesAwayStillGoesHome) {
    // The three times let go of the other tool at different moments of the last thorn's ride.
    for (float held : {0.3f, 0.6f, 1.2f}) {
        admit(player, CatsVisit);
        HXSprite* other = part(offeredTools(player).back());
        takeUp(player, "nieziicon");
        for (const Node* thorn : symptoms(player, "ci.png")) {
            pull(thorn);
            awaitTray(player);
            reachForTray();
        }
        player.up();
        player.wait(0.55f);
        player.down(other->worldPosition());
        player.slide({1000, 700}, held);
        // Proves that the tool did follow the finger. One that had stayed in its place would pass
        // the checks for coming home without having left.
        ASSERT_GT(glm::distance(other->position(), other->getSavedPosition()), 100) << held;
        player.up();
        player.wait(2);
        EXPECT_TRUE(isDone("nieziicon")) << held;
        EXPECT_LT(glm::distance(other->position(), other->getSavedPosition()), 1) << held;
        EXPECT_TRUE(other->isVisible()) << held;
        treat(player, "mianicon");
    }
}

TEST_F(DoctorThorns, OneWoundCountsOnceHoweverLongItIsRubbed) {
    treat(player, "nieziicon");
    takeUp(player, "mianicon");
    const Node* wound = symptoms(player, "kizu.png").front();
    // If dabs were counted instead of wounds, twenty of them would be more than enough for the
    // three wounds and finish the tool.
    for (int dab = 0; dab < 20; ++dab) bring(player, part("mianicon"), wound->worldPosition());
    player.up();
    player.wait(1);
    EXPECT_THAT(symptoms(player, "kizu.png"), SizeIs(2));
    EXPECT_FALSE(isDone("mianicon"));
}

TEST_F(DoctorThorns, APlasterBarsOtherToolsAndFliesBackFromAMiss) {
    treat(player, "nieziicon");
    treat(player, "mianicon");
    const Node* mark = symptoms(player, "cired.png").front();
    for (const char* pattern : {"tie001", "tie002"}) {
        openPanel("tieicon", mark->worldPosition());
        choose(player, pattern);
    }
    // The second choice takes the place of the first, and while it waits the other tools are
    // refused.
    EXPECT_FALSE(player.find("tie/001.png"));
    EXPECT_EQ(refusal(offeredTools(player).back()), "Common:0009");

    awaitTray(player);
    Node* plaster = player.node("tie/002.png");
    player.drag(plaster, {950, 650});
    player.wait(0.7f);
    // The plaster's name is that of the bone on which it sits, which is where a missed drag must
    // bring it back.
    EXPECT_LT(glm::distance(plaster->worldPosition(), boneOfPatient(player, plaster->name())), 3);
    carryToTray(player, plaster);
    player.wait(1.5f);
    EXPECT_FALSE(plaster->isVisible());
    EXPECT_FALSE(isDone("tieicon"));
}

TEST_F(DoctorCold, NextHandsOnTheStarsSoFar) {
    EXPECT_FALSE(player.find("nextButton"));
    treat(player, "tingzhenicon");
    EXPECT_EQ(player.timesHeard("P009:0020"), 3);
    player.tapNext();
    ASSERT_TRUE(player.reaches(GameNumber::GroupPhoto));
    player.wait(2);
    EXPECT_EQ(player.stars(), 1);
    EXPECT_THAT(petsInPhoto(player), ElementsAre(Dog));
}

TEST_F(DoctorCold, TheStethoscopeIsHandedBackOnlyOnceTheHeartHasShrunk) {
    const Node* heart = player.scene()->getSceneJson()->getSubNode("bongbong");
    std::optional<float> heartAtHandOver;
    // The scale is taken on the first tick after the sound and kept. Read after the treatment, it
    // would show that the heart shrank, but not that it did so first.
    player.onTick = [&](double) {
        if (!heartAtHandOver && player.timesHeard("Common:0067") > 0) heartAtHandOver = heart->scale();
    };
    treat(player, "tingzhenicon");
    player.onTick = {};
    ASSERT_TRUE(heartAtHandOver);
    EXPECT_EQ(*heartAtHandOver, 0);
}

TEST_F(DoctorCold, AToolThatMissesGoesHomeAsItWas) {
    for (const std::string& tool : offeredTools(player)) {
        const Vec2 home = part(tool)->position();
        // A miss must not leave a node behind, so the count is compared once the tool is home.
        const size_t nodesOnShow = player.scene()->getSceneJson()->children().size();
        player.drag(tool, {960, 400});
        EXPECT_THAT(symptoms(player, "circle.png"), SizeIs(1)) << tool;
        player.wait(0.7f);
        EXPECT_LT(glm::distance(part(tool)->position(), home), 1) << tool;
        EXPECT_TRUE(player.find("ui/" + tool + ".png")) << tool;
        EXPECT_EQ(player.scene()->getSceneJson()->children().size(), nodesOnShow) << tool;
    }
    EXPECT_EQ(player.stars(), 0);
}

TEST_F(DoctorCold, TheNoseTakesFortySixWipes) {
    takeUp(player, "papericon");
    const Node* nose = symptoms(player, "biti.png").front();
    player.move(nose->worldPosition());
    // The moves alternate between x offsets 1 and 0, so the finger stands at a new point each
    // time. The first move onto the nose is not counted. The limit of 100 ends the loop if the
    // nose does not clear, and the count then fails.
    int wipes = 0;
    while (nose->opacity() > 0 && wipes < 100) player.move(nose->worldPosition() + Vec2(++wipes % 2, 5));
    EXPECT_EQ(wipes, 46);
}

// Whatever lets go of the pictures that nothing shows while the tool is on its way, the visit holds the
// panel.
TEST_F(DoctorCold, ThePanelIsDecodedWhileItsToolIsOnItsWay) {
    takeUp(player, "coldicon");
    GameManager::removeUnusedDataAndTexture();
    for (const char* picture : {"case", "cold/009", "tie/001"})
        EXPECT_TRUE(TextureCache::instance().find(fmt::format("game/03_minigame/p009/{}.png", picture)))
            << picture;
}

TEST_F(DoctorCold, TheBackKeyClosesThePanelWithoutAChoice) {
    askForMedicine();
    player.pressBack();
    player.wait(6);
    EXPECT_FALSE(player.top<KRModalDialog>());
    // The back key closes the panel and nothing more: the scene stays, the fever stays, and
    // another tool can be taken.
    ASSERT_EQ(player.gameNumber(), GameNumber::Doctor);
    EXPECT_THAT(symptoms(player, "fever.png"), SizeIs(1));
    EXPECT_EQ(refusal("papericon"), "");
}

TEST_F(DoctorCold, ThereIsOneMedicineWhichWaitsAndCannotBeChosenAgainOnTheTray) {
    for (const char* pack : {"cold001", "cold002"}) {
        askForMedicine();
        choose(player, pack);
    }
    EXPECT_FALSE(player.find("cold/001.png"));
    Node* medicine = player.node("cold/002.png");
    EXPECT_FALSE(Player::isTouchable(medicine));
    EXPECT_EQ(refusal("papericon"), "Common:0009");

    carryToTray(player, medicine);
    // The treatment has not yet been marked as done here, but asking again must no longer open the
    // panel.
    askForMedicine();
    EXPECT_FALSE(player.top<KRModalDialog>());
    player.wait(1);
    EXPECT_TRUE(isDone("coldicon"));
    EXPECT_EQ(refusal("papericon"), "");
}

TEST_F(DoctorCold, ALastTreatmentThatEndsOnTheWayHomeQueuesNothing) {
    for (const char* tool : {"coldicon", "zhenicon", "papericon", "shuyeicon"}) treat(player, tool);
    takeUp(player, "tingzhenicon");
    bring(player, part("tingzhenicon"), boneOfPatient(player, "stethoscope01"));
    player.up();
    player.wait(3.7f);
    // Holding the scene keeps it alive, so its stars can still be read while the player is leaving
    // it.
    const Ref<PBase> scene = player.scene();
    player.tap(player.pointOf("homeButton"));
    player.wait(0.9f);
    // Without the third star the treatment would not have ended during the way out, and the check
    // for an empty queue would prove nothing.
    ASSERT_EQ(scene->getProgressStarNum(), 3);
    EXPECT_FALSE(GameManager::sharedGameManager()->isExistGameCommand());
    EXPECT_TRUE(player.reaches(GameNumber::WorldMap));
}

TEST_F(DoctorCold, ThePatientWhimpersOnlyWhenLeftAlone) {
    const int before = player.timesHeard("P009:0014");
    player.down({300, 600});
    player.wait(8);
    player.up();
    // The silence is counted from the lifting of the finger, not from its touch: nothing is heard
    // after 5.5 seconds, and one whimper by 6.5.
    player.wait(5.5f);
    EXPECT_EQ(player.timesHeard("P009:0014"), before);
    player.wait(1);
    EXPECT_EQ(player.timesHeard("P009:0014"), before + 1);
}

} // namespace
} // namespace kovra
