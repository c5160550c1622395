/*
 * Checks what the desktop host does with the requests that the game sends over its bridge. The
 * fixture installs a host whose folders lie in a temporary home; tests send actions through
 * HXUtils or straight to the host and read the outcome from the labels on the director's overlay.
 * Notices vanish by themselves, while a message box stays until it is answered.
 */
#include "desktop/DesktopHost.h"

#include "desktop/Folders.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/nodes/HXLayer.h"
#include "framework/utils/HXUtils.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

#include <filesystem>

namespace kovra {
namespace {

using testing::HasSubstr;

struct Desktop : EngineTest {
    Desktop() { Host::install(&host); }

    static void collectLabels(Node* node, std::vector<Label*>& found) {
        // A node comes before its children, so the labels are in tree order and a test can pick
        // one by its index.
        if (auto* label = dynamic_cast<Label*>(node)) found.push_back(label);
        for (Node* child : node->children()) collectLabels(child, found);
    }

    static std::vector<Label*> labels() {
        std::vector<Label*> found;
        collectLabels(director().overlay(), found);
        return found;
    }

    TempDir home;
    // Must be declared after home, whose path it is given: members are built in this order and
    // destroyed in the reverse one.
    DesktopHost host{home.path() + "Pictures/", home.path() + "cache/"};
};

TEST_F(Desktop, ASharedPictureIsKeptInTheAlbumAndTheNoticeSaysWhere) {
    HXUtils::sharePhoto(home.write("cache/shot.jpg", "pixels"), "", "app");
    // The picture is written through the FileWriter, which has to be done before the album is
    // looked at.
    FileWriter::instance().finish();
    const auto kept = std::filesystem::directory_iterator(home.path() + "Pictures/Kovra")->path();
    EXPECT_EQ(Files::readFromDisk(kept), "pixels");
    EXPECT_THAT(labels().at(0)->text(), HasSubstr(kept));

    HXUtils::sharePhoto(home.path() + "gone.jpg", "", "app");
    FileWriter::instance().finish();
    EXPECT_THAT(labels().at(0)->text(), HasSubstr("could not be saved"));
    wait(6);
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(host.answer(BridgeAction::AlbumFolder, "../elsewhere"), "");
}

TEST_F(Desktop, ASaveThatAddedNoFileSaysThatThePictureWasNotSaved) {
    HXUtils::callaction_void(BridgeAction::AlbumFileAdded, "/album/a.png");
    HXUtils::callaction_void(BridgeAction::AlbumSaveFinished);
    EXPECT_THAT(labels().at(0)->text(), HasSubstr("/album/a.png"));
    // The first finish has used up the added file, so a second one with no new file counts as a
    // failed save.
    HXUtils::callaction_void(BridgeAction::AlbumSaveFinished);
    EXPECT_THAT(labels().at(0)->text(), HasSubstr("could not be saved"));
}

TEST_F(Desktop, NoButtonSeemsDead) {
    for (const int action : {BridgeAction::OpenLink, BridgeAction::SendMail, BridgeAction::PromptRating,
                             BridgeAction::MoreGamesDialog, BridgeAction::ParentsDialog}) {
        host.perform(action, "a|b");
        EXPECT_EQ(labels().size(), 1u) << action;
        // Lets the notice go, so that the next action's label is counted alone.
        wait(6);
    }
}

TEST_F(Desktop, AMessageBoxHoldsTouchesBackAndRepliesLater) {
    int tapsOnGame = 0;
    HXLayer* game = HXLayer::create();
    game->setOnClick([&] { ++tapsOnGame; });
    scene()->addChild(game);
    std::string reply;
    HXUtils::callaction_void_callback(
        BridgeAction::MessageYesNo, 7, "Title|Really?",
        [&](int tag, const std::string& text) { reply = fmt::format("{} {}", tag, text); });
    // Lands beside the box, and still neither reaches the game's layer nor answers the question.
    tap({10, 10});
    tap(labels().at(2)->worldPosition());
    EXPECT_EQ(reply, "");
    // The tap alone leaves the reply empty; it arrives as tag 7 and text 1 only after it is
    // delivered and the director has ticked.
    host.deliverReplies();
    tick(2);
    EXPECT_EQ(reply, "7 1");
    EXPECT_EQ(tapsOnGame, 0);
    tap({10, 10});
    EXPECT_EQ(tapsOnGame, 1);
}

TEST_F(Desktop, FoldersFollowTheUsersSettings) {
    setenv("HOME", home.path().c_str(), true);
    // The XDG rules ignore a relative path, so the data folder falls back to the default below
    // HOME.
    setenv("XDG_DATA_HOME", "relative", true);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userDataFolder(), home.path() + ".local/share/kovra/");
    EXPECT_EQ(userPicturesFolder(), home.path() + "Pictures/");
    // With XDG_CONFIG_HOME unset, the file is looked for in .config. The $HOME in it is replaced
    // without doubling the slash in which home.path() ends.
    home.write(".config/user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(userPicturesFolder(), home.path() + "Bilder/");
}

} // namespace
} // namespace kovra
