/*
 * Follows a photo from the question on the screen to the file in the folder and the stored slot
 * that names it, and then from a slot into a frame. Files are written through FileWriter, so tests
 * call finish before they look at or change the disk. Opening the store again makes it read back
 * what was really written. The last test is about the question dialog itself, its back key and the
 * banner behind it.
 */
#include "core/SceneTest.h"

#include "core/dialogs/TipDialog.h"
#include "core/photos/SavePhotoDialog.h"
#include "core/state/FirstTime.h"
#include "core/state/GameManager.h"
#include "engine/files/FileWriter.h"

#include <filesystem>

namespace kovra {
namespace {

using testing::ElementsAre;

class Photos : public SceneTest {
protected:
    // The waits give the question time to open before the tap and time to close, with the photo
    // taken, before the caller checks anything.
    void takePhoto(PBase* layer, const std::string& answer) {
        layer->showSavePhotoDialog();
        wait(0.6f);
        tap(find(answer));
        wait(0.8f);
    }

    // Records a file as the next photo, and gives its name.
    std::string addPhoto() {
        // The file must really exist, since a slot whose file is missing counts as free.
        const std::string name = std::to_string(GameManager::getNextPhotoNumber());
        folder.write(name, "picture");
        GameManager::recordSavedPhoto(name);
        FileWriter::instance().finish();
        return name;
    }

    static std::vector<std::string> slots() {
        std::vector<std::string> names;
        // Slots count from 1, and an empty slot gives an empty name.
        for (int slot = 1; slot <= GameManager::photoSlots; ++slot)
            names.push_back(GameManager::getSavePhotosFileFromIndex(slot));
        return names;
    }

    bool exists(const std::string& name) const { return Files::exists(folder.path() + name); }
};

TEST_F(Photos, YesSavesTheMiddleOfTheSceneUpright) {
    PBase* layer = open();
    layer->addChild(spriteOf(quarteredImage(1363, 768)), 3);
    takePhoto(layer, "no");
    EXPECT_FALSE(GameManager::exitPhotosWithAlbumicon());
    takePhoto(layer, "yes");
    takePhoto(layer, "yes");
    EXPECT_TRUE(find("homeButton")->isVisible());
    // Two photos were saved but the voice speaks once, for the first.
    EXPECT_EQ(timesHeard("Common:0050_princess"), 1);

    store.open(folder.path());
    EXPECT_EQ(GameManager::getSavePhotosFileNum(), 2);
    const std::string name = GameManager::getSavePhotosFileFromIndex(2);
    EXPECT_THAT(name, testing::MatchesRegex("photos_2_[a-zA-Z]{6}\\.png"));
    const auto photo = Image::load(folder.path() + name);
    ASSERT_TRUE(photo);
    // The scene is 1363 wide, so 169.5 pixels are cut off on either side.
    EXPECT_EQ(std::pair(photo->width(), photo->height()), std::pair(1024, 768));
    EXPECT_THAT(pixelAt(*photo, 30, 700), looksLike(ink::red)) << "without the star counter";
    // Heights count from the bottom here. Columns 500 and 524 lie 12 pixels to either side of the
    // photo's middle at 512, so a cut that is off by more than that shows the wrong colour.
    EXPECT_THAT(pixelAt(*photo, 500, 10), looksLike(ink::blue));
    EXPECT_THAT(pixelAt(*photo, 524, 760), looksLike(ink::green));
}

TEST_F(Photos, APictureSavedBeforeTheQuestionHasDrawnItIsTheSame) {
    PBase* layer = open();
    Image shaded(1363, 768);
    // Red holds the column and green the row, both wrapping at 256, so a shifted or flipped
    // picture differs almost everywhere.
    for (int y = 0; y < shaded.height(); ++y)
        for (int x = 0; x < shaded.width(); ++x)
            shaded.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
    SavePhotoDialog* dialog = SavePhotoDialog::create("game/json/savephotos.json", Texture::create(shaded));
    ASSERT_TRUE(dialog);
    layer->addChild(dialog, PBase::dialogZ);
    // Called before a single frame has run, so the dialog can't count on its picture having been
    // drawn. The second call comes after half a second of frames.
    dialog->savePhotos();
    wait(0.5f);
    dialog->savePhotos();
    wait(0.5f);

    store.open(folder.path());
    ASSERT_EQ(GameManager::getSavePhotosFileNum(), 2);
    const auto at = [&](int slot) {
        return Image::load(folder.path() + GameManager::getSavePhotosFileFromIndex(slot));
    };
    const auto first = at(1), second = at(2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(std::ranges::equal(first->pixels(), second->pixels()));
    // The photo's left edge is scene column 169.5, hence red 170 with some tolerance. The top row
    // has green 0; upside down it would be row 767, which wraps to 255.
    EXPECT_THAT(pixelAt(*first, 0, 767), looksLike({170, 0, 90, 255}, 3))
        << "the middle of the picture, upright";
}

// The parent hears of a photo that was not written, and the voice waits for the first one that is.
TEST_F(Photos, OneThatCannotBeWrittenIsToldOfAndKeepsTheVoiceForTheNext) {
    // begin makes writing fail and end undoes it, so the same steps can run once against the
    // failure and once without it.
    struct Fault {
        const char* name;
        std::function<void()> begin, end;
    };
    const std::string underAFile = folder.write("file", "") + "/photos/";
    const Fault faults[] = {
        // Not even root can make a folder inside a file.
        {"a folder that cannot be written", [&] { Files::setWritablePath(underAFile); },
         [&] { Files::setWritablePath(folder.path()); }},
        {"a full disk",
         [] { Files::setWriteFault([](Files::WriteStep step) { return step == Files::WriteStep::Write; }); },
         [] { Files::setWriteFault({}); }},
    };
    PBase* layer = open();
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // The voice belongs to the first saved photo only, so each fault needs a fresh start to
        // hear it again.
        forgetFirstTimes();
        host.calls.clear();
        const int heard = timesHeard("Common:0050_princess");
        // The two faults meet numbers 1 and 2. Both are within the slots, so the number can be
        // used as the slot further down.
        const int number = GameManager::getNextPhotoNumber();

        fault.begin();
        takePhoto(layer, "yes");
        fault.end();
        EXPECT_EQ(host.count(BridgeAction::AlbumSaveFinished), 1);
        EXPECT_EQ(host.count(BridgeAction::AlbumFileAdded), 0);
        EXPECT_EQ(timesHeard("Common:0050_princess"), heard);
        // The failed photo has not used up its number, and the next one takes it.
        EXPECT_EQ(GameManager::getNextPhotoNumber(), number);
        EXPECT_TRUE(find("homeButton")->isVisible());

        takePhoto(layer, "yes");
        EXPECT_EQ(host.count(BridgeAction::AlbumSaveFinished), 1) << "no notice for a photo that was saved";
        EXPECT_EQ(timesHeard("Common:0050_princess"), heard + 1);
        EXPECT_EQ(GameManager::getNextPhotoNumber(), number + 1);
        EXPECT_TRUE(exists(GameManager::getSavePhotosFileFromIndex(number)));
    }
}

// The photo is written, but the store that would name it is not: the parent hears of it, and the store keeps
// the slot for its next write.
TEST_F(Photos, OneWhoseStoreCannotBeWrittenIsToldOf) {
    PBase* layer = open();
    const std::string storePath = folder.path() + UserDefaults::fileName;
    // A write still under way could put the store's file back after it is removed.
    FileWriter::instance().finish();
    std::filesystem::remove(storePath);
    // A folder that isn't empty now stands where the store's file belongs, so the store can't be
    // written while photos beside it still can.
    std::filesystem::create_directories(storePath + "/in/the/way");
    host.calls.clear();
    takePhoto(layer, "yes");
    EXPECT_EQ(host.count(BridgeAction::AlbumSaveFinished), 1);
    EXPECT_EQ(host.count(BridgeAction::AlbumFileAdded), 0);
    const std::string name = GameManager::getSavePhotosFileFromIndex(1);
    EXPECT_TRUE(exists(name));

    std::filesystem::remove_all(storePath);
    // With the way clear, flushing writes the name that was only in memory until now. It must
    // reach the disk before the store is opened again.
    store.flush();
    FileWriter::instance().finish();
    store.open(folder.path());
    EXPECT_EQ(GameManager::getSavePhotosFileFromIndex(1), name);
}

TEST_F(Photos, FreeSlotsAreFilledBeforeOldPhotosAreReplaced) {
    for (int i = 0; i < 7; ++i) addPhoto();
    // Photos 1 to 6 fill the six slots. The seventh finds none free, goes round to slot 1 and
    // takes the file of photo 1 with it.
    EXPECT_THAT(slots(), ElementsAre("7", "2", "3", "4", "5", "6"));
    EXPECT_FALSE(exists("1"));

    EXPECT_TRUE(GameManager::putSavePhotosIntoShowPhotos(5, 2));
    FileWriter::instance().finish();
    // Slot 5 was emptied by hanging its photo, and slot 6 still has a name but no longer a file.
    // Both count as free.
    Files::remove(folder.path() + "6");
    for (int i = 0; i < 3; ++i) addPhoto();
    // Photos 8 and 9 go into the free slots 5 and 6. Then all are taken, and 10 replaces the photo
    // in slot 4, which is its turn: 10 less 6.
    EXPECT_THAT(slots(), ElementsAre("7", "2", "3", "10", "8", "9"));
    EXPECT_TRUE(exists("5"));
}

TEST_F(Photos, HangingOneDeletesThePhotoInThatFrame) {
    for (int i = 0; i < 3; ++i) addPhoto();
    Files::remove(folder.path() + "3");
    EXPECT_TRUE(GameManager::putSavePhotosIntoShowPhotos(1, 4));
    EXPECT_TRUE(GameManager::putSavePhotosIntoShowPhotos(2, 4));
    // The file of photo 3 is gone, so it can't be hung. Its slot keeps the name, and frame 4 keeps
    // photo 2.
    EXPECT_FALSE(GameManager::putSavePhotosIntoShowPhotos(3, 4));
    FileWriter::instance().finish();

    store.open(folder.path());
    EXPECT_THAT(slots(), ElementsAre("", "", "3", "", "", ""));
    EXPECT_EQ(GameManager::getShowPhotosFileFromIndex(4), "2");
    EXPECT_EQ(std::pair(exists("1"), exists("2")), std::pair(false, true));
}

using Question = SceneTest;

TEST_F(Question, BackKeySaysNoAndTheBannerComesBack) {
    for (bool banner : {false, true}) {
        host.calls.clear();
        host.answers[BridgeAction::IsBannerVisible] = banner ? "Y" : "N";
        TipDialog* dialog = TipDialog::create("game/json/nodress.json");
        std::string answer;
        dialog->setOnOkCallBack([&](TipDialog*) { answer += "yes"; });
        dialog->setOnCloseCallBack([&](TipDialog*) { answer += "no"; });
        scene()->addChild(dialog);
        dialog->show(KRModalDialog::Animation::Pop);
        // The host now reports no banner, as it would once it was hidden. The dialog has to
        // remember from its opening whether there is one to bring back.
        host.answers[BridgeAction::IsBannerVisible] = "N";
        pressBack();
        // The second press meets a dialog that is already closing and must not answer again.
        pressBack();
        EXPECT_EQ(answer, "no");
        // The bool counts as 0 or 1: without a banner there is no call at all, with one exactly
        // one.
        EXPECT_EQ(host.count(BridgeAction::HideBanner), banner);
        EXPECT_EQ(host.count(BridgeAction::ShowBanner), banner);
    }
}

} // namespace
} // namespace kovra
