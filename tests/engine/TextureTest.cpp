/*
 * Follows pictures from file to texture and back: decoding, premultiplying, caching, holding,
 * purging, background loading and background saving. Background answers arrive on the test's own
 * thread, during a tick or a delivery, and not inside the call that asked. The cache, the saver,
 * the writer, the record of decodes and the hooks in Files are shared by the whole process, so a
 * test that changes a setting puts it back at its end. Two tests turn deterministic mode off, one
 * on the writer and one on the cache, to see the real background work.
 */
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/render/PictureSaver.h"
#include "engine/render/Pictures.h"
#include "engine/render/PlayDecodes.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/DrawingTest.h"

#include <atomic>
#include <thread>

namespace kovra {
namespace {

using testing::ElementsAre;

class Textures : public DrawingTest {
protected:
    TextureCache& cache = TextureCache::instance();
};

TEST_F(Textures, PicturesArePremultipliedOnLoadingUnlessAskedOtherwise) {
    writePicture("a.png", Image(2, 2, {200, 100, 50, 128}));
    // Each colour is multiplied by 128/255: 200, 100 and 50 become 100, 50 and 25.
    EXPECT_EQ(Image::load("a.png")->at(0, 0), Rgba(100, 50, 25, 128));
    EXPECT_EQ(Image::load("a.png", Image::Alpha::Straight)->at(0, 0), Rgba(200, 100, 50, 128));
    {
        // Holds for pictures loaded while it lives. The texture remembers that it is straight, and
        // the sprite picks its blending from that, so the drawn red is again about 200 * 128/255 =
        // 100.
        const TextureCache::PremultiplyScope straight(false);
        Sprite* sprite = Sprite::create("a.png");
        EXPECT_EQ(sprite->blendFunc(), BlendFunc::straight());
        scene()->addChild(sprite);
        EXPECT_THAT(pixelAt(drawFrame(), 0, 0).r, testing::AllOf(testing::Ge(99), testing::Le(101)));
    }
    // A file not loaded before, since one cached inside the scope would still be straight.
    EXPECT_TRUE(cache.load(writePicture("b.png", Image(2, 2)))->isPremultiplied());
}

TEST_F(Textures, SavingFollowsTheExtensionAndAFailureKeepsTheOldFile) {
    const std::string png = folder.path() + "a.png", jpeg = folder.path() + "a.jpg";
    // Saved with true, the picture loses its alpha but not its colours: 9, 8, 7, 6 is read back
    // further down as 9, 8, 7, 255.
    ASSERT_TRUE(Image(3, 3, {9, 8, 7, 6}).save(png, true));
    ASSERT_TRUE(quarteredImage(64, 64).save(jpeg));
    // The two bytes with which a JPEG file begins. The colour check below allows a difference of 6
    // because JPEG is lossy.
    EXPECT_TRUE(Files::read(jpeg)->starts_with("\xFF\xD8"));
    EXPECT_THAT(Image::load(jpeg)->at(48, 8), looksLike(ink::green, 6));

    // Fails the write at its sync step. The old file must still be whole then, so it may not be
    // touched before the new one has got past that step.
    Files::setWriteFault([](Files::WriteStep step) { return step == Files::WriteStep::Sync; });
    EXPECT_FALSE(Image(3, 3, ink::red).save(png));
    // The fault applies to the whole process and would fail later saves too.
    Files::setWriteFault({});
    EXPECT_EQ(Image::load(png)->at(2, 2), Rgba(9, 8, 7, 255));
}

TEST_F(Textures, AMissingOrDamagedPictureGivesNullAndOneLogLine) {
    const std::string whole = *Files::read(writePicture("whole.png", quarteredImage(64, 64)));
    // Still begins like a PNG, so the failure comes from the missing rest and not from the first
    // bytes.
    folder.write("cut.png", whole.substr(0, whole.size() / 2));
    folder.write("text.png", "not a picture");
    folder.write("empty.png", "");
    for (const char* name : {"absent.png", "cut.png", "text.png", "empty.png"}) {
        // Cleared for each file, so the check below means exactly one line, and one that names
        // this file.
        logLines.clear();
        EXPECT_EQ(Sprite::create(name), nullptr);
        EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr(name)));
    }
}

TEST_F(Textures, APurgeFreesOnlyWhatTheCacheAloneHolds) {
    scene()->addChild(Sprite::create(writePicture("shown.png", Image(2, 2))));
    // The weak reference does not keep the texture, which leaves the cache as its only holder.
    const Weak<Texture> unused = cache.load(writePicture("unused.png", Image(2, 2)));
    // Asking again, by the full path, gives the same texture and not a second copy.
    EXPECT_EQ(cache.load(folder.path() + "unused.png"), unused);
    tick();
    cache.removeUnused();
    EXPECT_EQ(unused, nullptr);
    EXPECT_NE(cache.find("shown.png"), nullptr);
}

TEST_F(Textures, PicturesNameEachFileOnceInTheOrderOfItsFirstAdding) {
    Pictures pictures{"b.png", "", "a.png", "b.png"};
    // Empty names are dropped and a repeated name keeps its first place: b, a, then c from the
    // second list, then d, while the last b changes nothing.
    pictures.add(Pictures{"c.png", "a.png"})
        .addAll(std::vector<std::string>{"", "d.png", "c.png"})
        .add("b.png");
    EXPECT_THAT(pictures.files(), ElementsAre("b.png", "a.png", "c.png", "d.png"));
    EXPECT_TRUE(pictures.contains("d.png"));
    EXPECT_FALSE(pictures.contains(""));
    EXPECT_TRUE(Pictures{""}.empty());
    EXPECT_TRUE(Pictures().add(Pictures()).empty());
}

TEST_F(Textures, HeldPicturesOutliveEveryPurgeUntilTheyAreReleased) {
    for (const char* file : {"a.png", "b.png", "late.png"}) writePicture(file, Image(4, 4));
    HeldPictures held;
    // The files are loaded in the background, so they are held from the tick on. One that does not
    // exist does not disturb the others.
    held.hold({"a.png", "b.png", "absent.png"});
    tick();
    cache.removeUnused();
    EXPECT_NE(cache.find("a.png"), nullptr);
    EXPECT_NE(cache.find("b.png"), nullptr);

    // Let go before its decode is handed over, a picture is not held after it either.
    held.hold({"late.png"});
    held.release();
    EXPECT_TRUE(held.asked().empty());
    tick();
    cache.removeUnused();
    // One release let go of every file, including the two that were held before.
    for (const char* file : {"a.png", "b.png", "late.png"}) EXPECT_EQ(cache.find(file), nullptr) << file;

    held.hold({"a.png"});
    // Holding adds to what is held already, and a file asked for twice is listed once.
    held.hold({"a.png", "b.png"});
    tick();
    cache.removeUnused();
    EXPECT_NE(cache.find("a.png"), nullptr);
    EXPECT_NE(cache.find("b.png"), nullptr);
    EXPECT_THAT(held.asked().files(), ElementsAre("a.png", "b.png"));
}

TEST_F(Textures, EveryBackgroundLoadIsAnsweredOnceLaterAndInOrder) {
    std::vector<std::string> answers;
    const auto request = [&](const std::string& file) {
        cache.loadAsync(
            file,
            [&, file, thread = std::this_thread::get_id()](Texture* texture) {
                // When the answer comes, the texture must already be found in the cache under the
                // same name.
                EXPECT_EQ(texture, cache.find(file));
                EXPECT_EQ(std::this_thread::get_id(), thread);
                answers.push_back(file);
            },
            [&, file] { answers.push_back("no " + file); });
    };
    writePicture("new.png", Image(300, 300));
    cache.load(writePicture("cached.png", Image(2, 2)));
    tick();
    // Mixes a new file, a missing one, one already cached and a repeat. The cached one could be
    // answered at once but has to wait for its turn.
    for (const char* file : {"new.png", "absent.png", "cached.png", "new.png"}) request(file);
    // A request made from inside an answer belongs to a later delivery, so the first tick gives
    // four answers and the fifth comes afterwards.
    cache.loadAsync("new.png", [&](Texture*) { request("cached.png"); });
    // Emptying the cache must not lose a request that is still waiting, nor answer it early.
    cache.clear();
    EXPECT_TRUE(answers.empty());

    tick();
    EXPECT_THAT(answers, ElementsAre("new.png", "no absent.png", "cached.png", "new.png"));
    tick(2);
    EXPECT_EQ(answers.size(), 5u);
    EXPECT_FALSE(cache.isLoading());
}

TEST_F(Textures, BackgroundSavesAreAnsweredOnceInOrderAndNoneIsLostAtTheEnd) {
    PictureSaver& saver = PictureSaver::instance();
    FileWriter& writer = FileWriter::instance();
    writer.setDeterministic(false);
    std::vector<std::string> answers;
    // Remembers the thread that asks, so each answer can check that it comes back on that one.
    const auto answer = [&, thread = std::this_thread::get_id()](std::string name) {
        return [&, name, thread](bool saved) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            answers.push_back(name + (saved ? "" : " failed"));
        };
    };
    writePicture("file.png", Image(2, 2));
    // The largest comes first: the small ones may be done sooner but must not be answered sooner.
    saver.save(quarteredImage(800, 800), folder.path() + "big.png", false, answer("big"));
    // Uses a file as if it were a folder, so this save fails. The failure is told in its turn, and
    // the save after it goes on.
    saver.save(Image(2, 2), folder.path() + "file.png/inside.png", false, answer("inside"));
    saver.save(Image(3, 3, ink::red), folder.path() + "small.jpg", true, answer("small"));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(writer.isBusy());

    // A reset has to finish and answer every save still on its way before it returns.
    director().reset();
    EXPECT_THAT(answers, ElementsAre("big", "inside failed", "small"));
    EXPECT_FALSE(writer.isBusy());
    EXPECT_THAT(Image::load(folder.path() + "big.png")->at(700, 100),
                looksLike(quarteredImage(800, 800).at(700, 100), 0));
    EXPECT_TRUE(Files::read(folder.path() + "small.jpg")->starts_with("\xFF\xD8"));
    // Another delivery must not repeat an answer.
    writer.deliver();
    EXPECT_EQ(answers.size(), 3u);
    writer.setDeterministic(true);
}

TEST_F(Textures, APictureAskedForInTheBackgroundIsDecodedOnceAndDeterministicDeliveriesCanBePaced) {
    // Atomic because files may be read on the decoder's thread as well as on this one.
    std::atomic<int> readsOfA = 0;
    Files::setReader([&](const std::string& path) {
        if (path.ends_with("/a.png")) ++readsOfA;
        // The decoder's wait, which a deterministic delivery keeps account of.
        if (path.ends_with("/slow.png")) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return Files::readFromDisk(path);
    });
    for (const char* file : {"a.png", "b.png", "c.png", "slow.png"}) writePicture(file, Image(40, 40));
    // Allows 1600 pixels for each delivery, which is exactly one of these pictures.
    cache.setPixelsPerDelivery(40 * 40);
    for (const char* file : {"a.png", "b.png", "c.png"}) cache.loadAsync(file, {});
    // Asks at once for a file that is already on its way in the background. The count of reads at
    // the end shows that it was not read a second time.
    Texture* a = cache.load("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.find("a.png"), a);

    // The first delivery finds a in the cache and uploads b, which takes all that one may.
    tick();
    EXPECT_NE(cache.find("b.png"), nullptr);
    EXPECT_EQ(cache.find("c.png"), nullptr);
    tick();
    EXPECT_NE(cache.find("c.png"), nullptr);
    EXPECT_FALSE(cache.isLoading());
    EXPECT_EQ(readsOfA, 1);

    // The account is a running total, so only the difference belongs to the slow picture.
    const auto waited = cache.waitedForDecodes();
    cache.loadAsync("slow.png", {});
    tick();
    EXPECT_NE(cache.find("slow.png"), nullptr);
    // Less than the 30 that the reader sleeps, because some of that time may pass before the
    // delivery begins to wait.
    EXPECT_GE(cache.waitedForDecodes() - waited, std::chrono::milliseconds(20));

    cache.setPixelsPerDelivery(0);
    // The reader refers to a local counter, so it has to be gone before the test returns.
    Files::setReader({});
}

TEST_F(Textures, WhatTheGamesThreadDecodesOrWaitsForInPlayIsRecordedByName) {
    for (const char* file : {"a.png", "b.png", "c.png", "built.png", "allowed.png", "changing.png", "d.png"})
        writePicture(file, Image(4, 4));
    PlayDecodes::forget();
    cache.load("a.png");
    // Comes from the cache, so there is nothing to record.
    cache.load("a.png");
    // Waited for, however far its decoding has come.
    cache.loadAsync("b.png", {});
    cache.load("b.png");
    cache.loadAsync("c.png", {});
    // Hands over c before it is asked for, so unlike b it costs no waiting in play.
    tick();
    cache.load("c.png");
    {
        // Loads made while one of these two objects lives are not recorded.
        const PlayDecodes::Backstage building;
        cache.load("built.png");
    }
    {
        const PlayDecodes::Allowed allowed("a test");
        cache.load("allowed.png");
    }
    // Loads during a change of scene are left out as well. The fade takes half a second, so after
    // the wait of one second d is recorded again.
    director().replaceScene(Scene::create(), Transition::fade(0.5f));
    cache.load("changing.png");
    tick();
    EXPECT_TRUE(director().isFading());
    cache.load("changing.png");
    wait(1);
    cache.load("d.png");
    EXPECT_THAT(PlayDecodes::soFar(), ElementsAre("a.png", "b.png", "d.png"));
    PlayDecodes::forget();
}

TEST_F(Textures, OnARealClockPicturesDecodedTogetherArriveOneLargeOneAFrame) {
    // Deterministic deliveries would not be spread over frames as they are on a real clock.
    cache.setDeterministic(false);
    const std::vector<std::string> files{"icon1.png", "a.png", "b.png", "c.png", "icon2.png"};
    for (const std::string& file : files) {
        const int side = file.starts_with("icon") ? 50 : 1000;
        writePicture(file, Image(side, side, ink::red));
    }
    std::vector<std::string> arrived;
    for (const std::string& file : files)
        cache.loadAsync(file, [&, file](Texture*) { arrived.push_back(file); });
    // Time for the decoder to finish them all; on a slower machine fewer are ready, and fewer arrive at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<size_t> deliveries;
    // The limit on frames lets the test fail instead of running for ever if a picture never
    // arrives.
    for (int frame = 0; frame < 200 && arrived.size() < files.size(); ++frame) {
        const size_t before = arrived.size();
        cache.deliverLoaded();
        // Frames that bring nothing are not counted, so a slow decoder does not spoil the numbers.
        if (arrived.size() > before) deliveries.push_back(arrived.size() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(arrived, files);
    // Each large one alone, whatever else is ready, and not after a small one in the same frame.
    ASSERT_GE(deliveries.size(), 4u);
    // These are icon1, a, b and c. The small picture is not joined by the large one behind it,
    // even if both are ready.
    EXPECT_THAT(std::vector(deliveries.begin(), deliveries.begin() + 4), ElementsAre(1, 1, 1, 1));
    cache.setDeterministic(true);
}

} // namespace
} // namespace kovra
