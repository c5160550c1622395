// What may happen to the data folder, which the game must log and play on, and endings at awkward moments.
#include "core/dialogs/ShowStar.h"
#include "core/photos/Print.h"
#include "core/scene/PBase.h"
#include "core/state/GameManager.h"
#include "core/state/StarCommands.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "play/PlayTest.h"
#include "play/walks/TrunkWalk.h"
#include "support/Paths.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace kovra {
namespace {

namespace fs = std::filesystem;

// Each test builds its own Player, unlike a PlayTest, because it has to choose the data folder,
// end the game at a given moment and start another on what is left.
struct Mishaps : testing::Test {
    Mishaps() {
        // Counts errors only, since the comparison adds 1 or 0. The sink keeps a pointer to this
        // fixture and so must be taken off before the fixture goes.
        setLogSink([this](LogLevel level, const std::string&) { complaints += level == LogLevel::Error; });
    }

    ~Mishaps() override {
        setLogSink(nullptr);
        // Cleared here as well as in the tests, because a failed ASSERT leaves a test before it
        // reaches its own clean-up.
        Files::setWriteFault(nullptr);
    }

    static void takePhoto(Player& player) {
        player.wait(2);
        player.tap("photoButton");
        player.tap("yes");
        player.wait(1);
    }

    // Earns and shows three stars, and tries to save a photo.
    static void playOn(Player& player) {
        Walk::named("jigsaw").play(player);
        // The stars reach the store some time after the walk ends, so the total is awaited before
        // the next scene opens. It must be exactly 3, which means the store has to begin without
        // any.
        EXPECT_TRUE(player.waitUntil([] { return UserDefaults::instance().getInt("star") == 3; }));
        Walk::named("groupPhoto").play(player);
    }

    // A member of the fixture, so the folder outlives every Player made in a test body.
    TempDir folder;
    int complaints = 0;
};

TEST_F(Mishaps, BeingKilledAtAnyStepOfSavingLosesNothingEarlier) {
    // A folder within the folder, so that the copies can be laid beside the data and not inside
    // it.
    const std::string data = folder.path() + "data";
    std::vector<std::string> leftBehind;
    {
        Player player({.dataDir = data});
        UserDefaults::instance().setInt("star", 7);
        player.open(GameNumber::GroupPhoto);
        // Every slot is filled first. One more photo then meets a full set, and afterwards each
        // slot can be expected to hold a print.
        for (int i = 0; i < GameManager::photoSlots; ++i) takePhoto(player);
        // The folder as it stands before a step is what a kill at that moment leaves.
        Files::setWriteFault([&](Files::WriteStep) {
            // The copies are named by their count: the name is built before the list grows, so the
            // first is "0", the next "1".
            fs::copy(data, leftBehind.emplace_back(folder.path() + std::to_string(leftBehind.size())));
            // False lets the step go ahead. True would make it fail, as in the test of the full
            // folder.
            return false;
        });
        takePhoto(player);
        Files::setWriteFault(nullptr);
    }
    // Makes sure the hook was called for many steps. With an empty list the loop below would pass
    // without checking anything.
    ASSERT_GE(leftBehind.size(), 10u);
    for (const std::string& remains : leftBehind) {
        // A new game starts on each copy. Whether a slot holds an older print or the new one is
        // left open, but it must load.
        Player player({.dataDir = remains});
        EXPECT_EQ(UserDefaults::instance().getInt("star"), 7) << remains;
        for (int slot = 1; slot <= GameManager::photoSlots; ++slot)
            EXPECT_TRUE(loadPrint(GameManager::getSavePhotosFileFromIndex(slot))) << remains;
    }
}

// Beside another program that writes, each sync may take long. No frame waits for one, and at the end all
// that was won is on disk.
TEST_F(Mishaps, ASlowDiskSlowsNoFrameAndLosesNothing) {
    const std::string data = folder.path() + "data";
    double longest = 0;
    // Atomic because the writes, and with them this hook, may run on another thread than the test.
    std::atomic<int> slowSyncs = 0;
    {
        Player player({.dataDir = data});
        // The answers come when the writes are done, as in the game.
        FileWriter::instance().setDeterministic(false);
        // Holds up each sync for 300 milliseconds and lets the other steps pass.
        Files::setWriteFault([&](Files::WriteStep step) {
            if (step != Files::WriteStep::Sync) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ++slowSyncs;
            return false;
        });
        player.onTick = [&](double seconds) {
            // Frames during a change of scene are left out, as they may be long for reasons other
            // than the disk.
            if (!player.isChangingScene()) longest = std::max(longest, seconds);
        };
        playOn(player);
        // At a frame's pace, which the player's clock is not.
        EXPECT_TRUE(player.waitUntil([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            return GameManager::getSavePhotosFileNum() == 1;
        }));
        player.onTick = nullptr;
    }
    EXPECT_GE(slowSyncs, 3);
    // The limit lies below the 0.3 seconds of one sync, so a single frame that waited for one
    // would exceed it.
    EXPECT_LT(longest, 0.2);
    // What the game held as it ended.
    const ValueMap won = UserDefaults::instance().values();
    // Makes sure the photo is among the values, or the comparison below could hold without it.
    EXPECT_EQ(won.count("photos1"), 1u);
    // A second store reads the folder afresh, so what is compared is the disk and not the game's
    // memory.
    UserDefaults store;
    store.open(data);
    EXPECT_EQ(store.values(), won);
}

TEST_F(Mishaps, ClosingTheWindowAfterAResultKeepsItsStarsAndTheGift) {
    // From the result dialog through the cover and the flight to the gift box.
    for (float seconds = 1; seconds < 12; seconds += 1) {
        Player player;
        player.open(GameNumber::CoffeeOrCake);
        player.scene()->showThreeStarAni(3, true, GameNumber::WorldMap);
        player.wait(seconds);
        player.restart();
        EXPECT_EQ(UserDefaults::instance().getInt("star"), 3) << seconds;
        EXPECT_TRUE(GameManager::isClothGiven(CoffeeHome)) << seconds;
    }
}

// A scene that is won waits a moment before its result shows, and in the trunk Home is still in reach.
TEST_F(Mishaps, StarsAreKeptWhateverEndsTheWaitForTheResult) {
    enum class Ending { Home, Close, Kill };
    // Captures nothing, and must not: the table below holds plain function pointers.
    const auto packTheTrunk = [](Player& player) {
        player.open(GameNumber::Trunk);
        Walk::named("trunk").playUntil(player, "boxPacked");
        packTheRest(player);
    };
    const auto solveTheJigsaw = [](Player& player) {
        player.open(GameNumber::PuzzleChoice);
        Walk::named("jigsaw").playUntil(player, "whole");
    };
    const struct {
        void (*earnThree)(Player&);
        Ending ending;
    } cases[] = {{packTheTrunk, Ending::Home},
                 {packTheTrunk, Ending::Close},
                 {packTheTrunk, Ending::Kill},
                 {solveTheJigsaw, Ending::Close},
                 {solveTheJigsaw, Ending::Kill}};
    for (const auto& [earnThree, ending] : cases) {
        SCOPED_TRACE(static_cast<int>(ending));
        const TempDir data;
        const std::string remains = folder.path() + "remains";
        // Two cases end in a kill and use the same path. Copying over files that exist already
        // would throw.
        fs::remove_all(remains);
        {
            Player player({.dataDir = data.path()});
            UserDefaults::instance().setInt("star", 5);
            earnThree(player);
            // The ending must come before the result shows, otherwise the case would test
            // something easier.
            ASSERT_EQ(player.top<ShowStar>(), nullptr) << "the wait is over";
            ASSERT_EQ(player.stars(), 3);
            // Looks the label up again at each call, because the scene changes between the calls.
            const auto counter = [&] { return static_cast<Label*>(player.node("starTotal"))->text(); };
            EXPECT_EQ(counter(), "5") << "not before they fly in";
            switch (ending) {
            case Ending::Home:
                player.tap("homeButton");
                player.arriveAt(GameNumber::WorldMap);
                EXPECT_EQ(counter(), "5");
                // The shown total lags behind the stored one: it still reads 5 on arrival and
                // becomes 8 when the three stars have flown in.
                EXPECT_TRUE(player.waitUntil([&] { return counter() == "8"; }));
                player.wait(2);
                EXPECT_TRUE(player.scene()->isEnabled());
                break;
            case Ending::Close: player.restart(); break;
            // The folder is copied while the game still runs. Whatever the Player writes as it
            // ends is not in the copy, so the stars must be on disk by now.
            case Ending::Kill: fs::copy(data.path(), remains); break;
            }
            EXPECT_EQ(UserDefaults::instance().getInt("star"), 8);
        }
        // Started after the first Player is gone. For a kill it reads the copy, otherwise the
        // folder that the ended game left.
        Player again({.dataDir = ending == Ending::Kill ? remains : data.path()});
        EXPECT_EQ(UserDefaults::instance().getInt("star"), 8);
    }
}

TEST_F(Mishaps, WhatWasMeantForTheGroupPhotoDoesNotBlockTheMap) {
    Player player;
    player.open(GameNumber::CoffeeOrCake);
    player.scene()->onClickHomeButton();
    // Queued after Home was clicked, so the game is already bound for the map, where this command
    // finds no taker. The map must become usable all the same, and the gift must not count as
    // given.
    player.scene()->putSaveStarCommand(true);
    player.arriveAt(GameNumber::WorldMap);
    player.wait(2);
    EXPECT_TRUE(player.scene()->isEnabled());
    EXPECT_FALSE(GameManager::isClothGiven(CoffeeHome));
}

TEST_F(Mishaps, AFullFolder) {
    // True makes each write fail. It is set before the Player exists, so the game's start is
    // covered too.
    Files::setWriteFault([](Files::WriteStep step) { return step == Files::WriteStep::Write; });
    Player player({.dataDir = folder.path()});
    playOn(player);
    EXPECT_GT(complaints, 0);
    EXPECT_EQ(GameManager::getSavePhotosFileNum(), 0);
}

TEST_F(Mishaps, AFolderThatCannotBeWritten) {
    // The parent of this path is a plain file, so no folder can be made there, whatever rights the
    // user has.
    Player player({.dataDir = folder.write("a-file", "") + "/kovra"});
    playOn(player);
    EXPECT_GT(complaints, 0);
}

TEST_F(Mishaps, ADamagedStore) {
    // The closing brace is missing, so the text does not parse.
    folder.write(UserDefaults::fileName, "{\"star\": 4");
    Player player({.dataDir = folder.path()});
    // Exactly one error for the whole start, not one for each value that is asked for.
    EXPECT_EQ(complaints, 1);
    playOn(player);
    player.restart();
    EXPECT_GE(UserDefaults::instance().getInt("star"), 3);
}

} // namespace
} // namespace kovra
