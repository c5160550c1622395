/*
 * Plays the photo wall by touch and checks where saved photos hang, how one is moved into a frame
 * and how it is viewed. Photos are written to the save path and recorded first, and the wall is
 * opened afterwards. Helpers that touch the screen share the fixture's one player and need the
 * wall open. A print is matched to a frame by comparing their points on the screen.
 */
#include "core/photos/ZoomPhotoLayer.h"
#include "core/state/GameManager.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "framework/nodes/HXSprite.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

struct PhotoWall : PlayTest {
    static std::string path(const std::string& name) { return GameManager::getAtlasSavePath() + name; }

    static void savePhotos(int count) {
        for (int i = 1; i <= count; ++i) {
            const std::string name = fmt::format("photo{}.png", i);
            Image(1024, 768, {40 * i, 120, 200, 255}).save(path(name), true);
            GameManager::recordSavedPhoto(name);
        }
    }

    // Waits until any old print has flown off.
    void drop(const std::string& photo, const Spot& target) {
        player.drag(photo.c_str(), target);
        player.wait(1.5f);
    }

    bool hangs(const std::string& photo, const char* frame) {
        // The search comes first, so a print that is gone gives false before its point is asked
        // for.
        return player.find(photo) && distance(player.pointOf(photo), player.pointOf(frame)) < 1;
    }

    ZoomPhotoLayer* view(const char* frame) {
        player.tap(player.pointOf(frame));
        player.wait(1);
        // Null when the tap opened no viewer, which is how the tests tell an empty frame.
        return player.top<ZoomPhotoLayer>();
    }

    // The first finger rests at x 600, so only the gap to the second changes: from 640 to 1300 it
    // grows from 40 to 700, and from 1000 to 620 it shrinks from 400 to 20.
    void pinch(Vec2 second, Vec2 to) {
        player.down({600, 380});
        player.down(second, 1);
        player.slide(to, 0.5f, 1);
        player.up(1);
        player.up();
    }
};

TEST_F(PhotoWall, APrintStaysInItsFrameAndReplacesTheOneBefore) {
    savePhotos(3);
    player.open(GameNumber::PhotoWall);
    EXPECT_TRUE(hangs("photo2.png", "plan003_2"));
    drop("photo2.png", {680, 700});
    EXPECT_TRUE(hangs("photo2.png", "plan003_2")) << "a miss goes back";

    player.down("photo2.png");
    player.tick(2);
    EXPECT_TRUE(player.find("line004")) << "empty frames blink while a print is held";
    player.slide("line004");
    player.up();
    drop("photo3.png", "line004");
    EXPECT_FALSE(player.find("photo2.png"));
    EXPECT_FALSE(Files::exists(path("photo2.png")));

    player.restart();
    player.open(GameNumber::PhotoWall);
    EXPECT_TRUE(hangs("photo3.png", "line004"));
    // Now photo1 is the only loose print, so it takes plan001_1; with three loose, photo2 hung at
    // plan003_2.
    EXPECT_TRUE(hangs("photo1.png", "plan001_1"));
    EXPECT_TRUE(player.find("pin004_a"));
    EXPECT_FALSE(player.find("pin001_a"));
}

TEST_F(PhotoWall, TheFingerLeadsTheLastLoosePrintToTheFirstEmptyFrame) {
    const auto finger = [&]() -> const Node* {
        const Node* hand = player.find("finger_001.png");
        return hand && hand->displayedOpacity() > 0 ? hand : nullptr;
    };
    player.open(GameNumber::PhotoWall);
    EXPECT_FALSE(player.waitUntil(finger, 12)) << "there is nothing to hang";

    savePhotos(3);
    // Photo 1 fills the first frame, which leaves photo2 and photo3 loose and line002 as the first
    // empty frame.
    GameManager::putSavePhotosIntoShowPhotos(1, 1);
    player.restart();
    player.open(GameNumber::PhotoWall);
    player.await("the finger to set off", finger, 6);
    EXPECT_LT(distance(finger()->worldPosition(), player.pointOf("photo3.png")), 20);
    player.await(
        "the finger at the second frame",
        [&] { return finger() && distance(finger()->worldPosition(), player.pointOf("line002")) < 1; }, 3);
}

TEST_F(PhotoWall, TheViewerKeepsItsFrameCovered) {
    savePhotos(1);
    GameManager::putSavePhotosIntoShowPhotos(1, 5);
    player.open(GameNumber::PhotoWall);
    EXPECT_FALSE(view("line001"));
    ZoomPhotoLayer* photo = view("line005");
    ASSERT_TRUE(photo);
    const auto covers = [&] { return photo->checkLayerInView(photo->position(), photo->scale()); };

    pinch({100, 380}, {0, 380});
    EXPECT_EQ(photo->scale(), 0.75f) << "a second finger outside the frame does not pinch";
    // The scale stops at 1.6 though the gap between the fingers grows more than seventeenfold each
    // time.
    for (int i = 0; i < 2; ++i) pinch({640, 380}, {1300, 380});
    EXPECT_EQ(photo->scale(), 1.6f);
    const Vec2 before = photo->position();
    player.drag({500, 380}, {1300, 380});
    EXPECT_GT(photo->position().x, before.x + 100);
    EXPECT_TRUE(covers());
    for (int i = 0; i < 3; ++i) pinch({1000, 380}, {620, 380});
    EXPECT_LT(photo->scale(), 1.6f);
    EXPECT_TRUE(covers());

    player.pressBack();
    player.wait(1);
    EXPECT_FALSE(player.top<ZoomPhotoLayer>());
}

TEST_F(PhotoWall, ADeletedOrTruncatedPhotoCountsAsNone) {
    savePhotos(5);
    GameManager::putSavePhotosIntoShowPhotos(1, 1);
    GameManager::putSavePhotosIntoShowPhotos(2, 2);
    for (const char* name : {"photo1.png", "photo3.png"}) Files::remove(path(name));
    // One hung and one loose photo are deleted, and one of each is cut to 100 bytes, so only
    // photo5 can be shown.
    for (const char* name : {"photo2.png", "photo4.png"})
        Files::write(path(name), Files::readFromDisk(path(name))->substr(0, 100));
    player.open(GameNumber::PhotoWall);
    EXPECT_FALSE(view("line001"));
    EXPECT_FALSE(view("line002"));
    EXPECT_TRUE(hangs("photo5.png", "plan001_1"));
    drop("photo5.png", "line002");
    EXPECT_TRUE(view("line002"));
    EXPECT_EQ(missingSoFar().size(), 4u) << "each has its line in the log";
    // The four lines were expected, but TearDown fails on any that remain.
    forgetMissing();
}

} // namespace
} // namespace kovra
