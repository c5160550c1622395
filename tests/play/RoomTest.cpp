/*
 * Plays the room where the heroine is dressed: its panorama is dragged and flung, a panel slides
 * in with a list of kinds and a list of items, and items are tapped or dragged onto her. Most
 * tests of the panel choose a kind and then compare what the store holds with which cells are
 * marked. Helpers that reach into the panel need it open first. Outfits are compared by the
 * pictures in her skeleton's slots, before and after a restart.
 */
#include "core/dialogs/TipDialog.h"
#include "core/scene/PBase.h"
#include "core/state/GameManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "play/PlayTest.h"
#include "play/walks/RoomWalk.h"
#include "tables/OutfitTemplates.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Status = MakeUpLayer::Status;

struct Room : PlayTest {
    void enter() {
        player.open(GameNumber::Room);
        waitForTheRoom(player);
    }
    void enterAndChoose(MakeItemType type) {
        enter();
        openDressUpPanel(player);
        chooseKind(player, type);
    }
    Node* panorama() const { return player.scene()->getSceneJson(); }
    // The panorama's x runs from here to 0. A room wider than the window gives a negative number:
    // 2000 in a window of 1024 gives -976.
    float leftmost() const { return windowSize().width - panorama()->contentSize().width; }
    MakeUpLayer* panel() const { return player.top<MakeUpLayer>(); }
    void tapItem(int number) { player.tap(reachOutfitItem(player, number)->worldPosition()); }
    // Taps with no wait before or after, so the list can be swapped while a dropped item is still
    // moving.
    void tapKindAtOnce(int index) {
        player.tap(panel()->getCategoryList()->getItem(index)->getContentNode()->worldPosition());
    }
    std::string iconOf(int number) {
        return Player::pictureOf(reachOutfitItem(player, number)->getItemIconSprite());
    }
    static std::string stored(const std::string& kind) { return GameManager::getMakeUpItemKeyFromName(kind); }

    std::vector<int> highlighted() const {
        std::vector<int> numbers;
        for (const MakeUpItem* item : player.all<MakeUpItem>()) {
            // A cell's first child is its background, whose file ends in _l.png while the cell is
            // marked.
            if (Player::pictureOf(item->children().front()).ends_with("_l.png"))
                numbers.push_back(item->getItemIndex());
        }
        return numbers;
    }

    // The panel's own children are its two lists and the four pictures of their frames.
    int draggedCopies() const { return static_cast<int>(panel()->children().size()) - 6; }

    // The pictures that the heroine on show wears: those put into her slots, and those of her hair.
    std::map<std::string, std::string> outfit() const {
        std::map<std::string, std::string> pictures;
        for (const SkeletonSlot& slot : player.top<PrincessModel>()->getSkeleton()->skeleton().slots()) {
            if (!slot.attachment || !(slot.setByCode || slot.data->name.starts_with("hair"))) continue;
            // The origin goes into the text because one page can hold many pictures; a path alone
            // would not tell two garments of one page apart.
            const AtlasRegion& region = slot.attachment->region;
            if (!region.page->path.ends_with("none.png"))
                pictures[slot.data->name] =
                    fmt::format("{} {} {}", region.page->path, region.origin.x, region.origin.y);
        }
        return pictures;
    }
};

TEST_F(Room, AnOutfitChosenHereIsWornOnTheTitleScreenAfterARestart) {
    const auto showTitle = [&] {
        player.await("the title's heroine", [&] { return player.top<PrincessModel>(); });
    };
    showTitle();
    const auto plain = outfit();
    walkUntil("dressUp", "dressed");
    const auto chosen = outfit();
    // Without this, a walk that changed nothing would pass the comparison after the restart.
    ASSERT_NE(chosen, plain);

    player.restart();
    showTitle();
    EXPECT_EQ(player.gameNumber(), GameNumber::None);
    EXPECT_EQ(outfit(), chosen);
    std::vector<std::string> keys;
    for (const char* kind : {"acc", "cappa", "crown", "dress", "glove", "hair"}) keys.push_back(stored(kind));
    EXPECT_THAT(keys, ElementsAre("P001_acc_006", "P001_cappa_002", "P001_crown_005", "P001_dress_007",
                                  "P001_glove_003", "P001_hair_004"));
}

TEST_F(Room, AFlingRunsOnAndStopsAtTheEnds) {
    enter();
    const float start = -250;
    const struct {
        float distance, seconds, end;
    } flings[] = {
        {-100, 0.13f, start - 200},      // runs on as far again
        {-100, 0.22f, start - 100},      // too slow to run on
        {-25, 0.05f, start - 25},        // too short
        {-250, 0.13f, leftmost() + 100}, // springs back from the one end
        {200, 0.13f, 0},                 // and stays at the other
    };
    for (const auto& fling : flings) {
        // Each fling starts afresh from -250. The first pulls 100 to -350 and runs on to -450:
        // about 770 units a second is fast enough, while 100 in 0.22 seconds, about 455, is not.
        panorama()->setPositionX(start);
        player.swipe({680, 740}, {fling.distance, 0}, fling.seconds);
        player.wait(1);
        EXPECT_NEAR(panorama()->position().x, fling.end, 0.5f) << fling.distance << " in " << fling.seconds;
    }
}

TEST_F(Room, ADragDuringTheOpeningPanNeverShowsWhatLiesBeyondTheRoom) {
    player.open(GameNumber::Room);
    // The capture keeps the position from before the wait, so any later difference means that the
    // pan has begun.
    player.await("the pan", [&, rest = panorama()->position()] { return panorama()->position() != rest; });
    player.drag({300, 740}, {900, 740}, 0.35f);
    EXPECT_FALSE(player.waitUntil([&] { return panorama()->position().x > 0; }, 3));
}

TEST_F(Room, AClothOpensThePanelAndTheButtonClosesIt) {
    enter();
    lookAt(player, "yifu003");
    player.tap("yifu003");
    player.tap(player.pointOf("yifu003"));
    EXPECT_EQ(player.timesHeard("P001:0015"), 1);
    // Before the cloth's second has passed, and again in mid-slide.
    player.tap(player.pointOf("makeUpButton"));
    player.await("the slide", [&] { return panel()->getLayerStatus() == Status::Showing; });
    player.tap(player.pointOf("makeUpButton"));
    dressUpPanel(player);
    // Time enough for a close that one of the extra taps had started to come to its end.
    player.wait(2);
    EXPECT_EQ(panel()->getLayerStatus(), Status::Shown);
    EXPECT_NEAR(panel()->position().x, windowSize().width - 372, 0.5f);

    player.tap("makeUpButton");
    player.await("the panel to go", [&] { return panel()->getLayerStatus() == Status::Hidden; });
    player.tap("makeUpButton");
    player.await("the panel", [&] { return panel()->getLayerStatus() == Status::Shown; });
    EXPECT_EQ(panel()->getItemList()->actionCount(), 0) << "the lists roll in only once";
}

TEST_F(Room, ASecondTapTakesOffACrownButNotADress) {
    enterAndChoose(MakeItemType::Crown);
    tapItem(2);
    tapItem(13);
    EXPECT_EQ(stored("crown"), "P001_crown_013");
    EXPECT_THAT(highlighted(), ElementsAre(13));
    // The same cell again takes the crown off, where 13 after 2 only replaced it.
    tapItem(13);
    EXPECT_NE(stored("crown"), "P001_crown_013");
    EXPECT_THAT(highlighted(), IsEmpty());

    chooseKind(player, MakeItemType::Dress);
    tapItem(4);
    tapItem(4);
    chooseKind(player, MakeItemType::Dress);
    EXPECT_EQ(stored("dress"), "P001_dress_004");
    EXPECT_THAT(highlighted(), ElementsAre(4));
}

// Putting one on frees every picture that nothing shows, as a tap in any menu does.
TEST_F(Room, WhatTheItemsOfAListPutOnIsDecodedAheadAndOutlastsAPurge) {
    enterAndChoose(MakeItemType::Crown);
    tapItem(2);
    player.wait(0.5f);
    // Neither was put on here; only crown 2 was, and that tap is the purge they have to outlast.
    for (const int number : {5, 13}) {
        const auto* row = ConfigDataTemplate<CrownTemplate>::find(fmt::format("P001_crown_{:03}", number));
        ASSERT_TRUE(row);
        for (const SlotPicture& picture : row->pictures())
            EXPECT_TRUE(TextureCache::instance().find(picture.file)) << picture.file;
    }
}

TEST_F(Room, DroppingWhatSheWearsLeavesItMarkedAsWorn) {
    enterAndChoose(MakeItemType::Glove);
    tapItem(2);
    dragOutfitItem(player, 2, heroineSpot(player));
    player.wait(1);
    EXPECT_THAT(highlighted(), ElementsAre(2));
    // The drop of a worn glove did not count as a second tap, so this one still takes it off.
    tapItem(2);
    EXPECT_NE(stored("glove"), "P001_glove_002");
}

TEST_F(Room, ADropIsFinishedEvenIfItsListIsSwappedAtOnce) {
    enterAndChoose(MakeItemType::Acc);
    const Vec2 hem = heroineSpot(player) - Vec2(0, 300);
    // The miss at the hem goes first, while nothing is worn yet, so that the empty key proves that
    // it put nothing on.
    for (const auto& [spot, worn] : {std::pair(hem, ""), std::pair(heroineSpot(player), "P001_acc_003")}) {
        dragOutfitItem(player, 3, spot);
        EXPECT_EQ(draggedCopies(), 1);
        tapKindAtOnce(0);
        player.wait(1);
        EXPECT_EQ(draggedCopies(), 0);
        EXPECT_EQ(stored("acc"), worn);
    }
}

TEST_F(Room, AGiftNotYetGivenOffersTheJourneyToItsHome) {
    enterAndChoose(MakeItemType::Dress);
    const MakeUpItem* gift = player.all<MakeUpItem>().at(15);
    HXScrollLayer* list = panel()->getItemList();
    // Moves the list by what the cell lacks to height 50: from 400 it goes down by 350. There the
    // cell lies outside the window that the list shows.
    list->setPositionY(list->position().y + 50 - gift->worldPosition().y);
    player.tap(gift->worldPosition());
    EXPECT_FALSE(player.top<TipDialog>()) << "a cell outside the list's window took a tap";

    EXPECT_THAT(iconOf(15), EndsWith("dummy.png"));
    tapItem(15);
    player.tap("yes");
    EXPECT_EQ(stored("dress"), "");
    EXPECT_TRUE(player.reaches(GameNumber::CoffeeOrCake));
}

TEST_F(Room, AGiftUnveilsOnceWhenItComesIntoView) {
    GameManager::setClothGiven(IceHome);
    enterAndChoose(MakeItemType::Dress);
    player.wait(4);
    // The gift is given but still out of view, so its unveiling has not begun.
    EXPECT_FALSE(store().getBool("gaveClothHomePlayAni4"));
    // Reaching the cell brings it into view and starts the unveiling, during which a tap puts
    // nothing on.
    tapItem(16);
    EXPECT_EQ(stored("dress"), "");
    player.wait(4);
    EXPECT_THAT(iconOf(16), EndsWith("016.png"));
    dragOutfitItem(player, 16, heroineSpot(player));
    player.wait(1);
    EXPECT_EQ(stored("dress"), "P001_dress_016");

    player.restart();
    enterAndChoose(MakeItemType::Dress);
    // Read with no wait for an unveiling after the restart: the picture is there at once, so it is
    // not veiled again.
    EXPECT_THAT(iconOf(16), EndsWith("016.png"));
    EXPECT_THAT(highlighted(), ElementsAre(16));
}

} // namespace
} // namespace kovra
