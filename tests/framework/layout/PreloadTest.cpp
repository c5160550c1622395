/*
 * Runs the layout preloader on small layouts, atlases and pictures and checks what gets cached, in
 * which order requests report, and what the scans collect. The fixture listens to the preloader's
 * start and complete events and keeps a count of open requests and a string of signs from them. A
 * test issues requests and then drives frames until the count is back at zero, because a request
 * spreads over several frames. The scan tests go without the events and hand a record straight to
 * the parsers.
 */
#include "LayoutTest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJson1x.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Preload = HXLayerJsonPreload;

constexpr const char* birdNode = "{'ctype': 'KRSpineObjectData', 'JsonFile': {'Path': 'bird/bird.json'}}";

std::string picture(const std::string& file) {
    return "{'ctype': 'SpriteObjectData', 'FileData': {'Path': '" + file + "'}}";
}

std::string nested(const std::string& file) {
    return "{'ctype': 'ProjectNodeObjectData', 'FileData': {'Path': '" + file + "'}}";
}

class PreloadTest : public LayoutTest {
protected:
    PreloadTest() {
        watch(Preload::startEvent, "+", 1);
        watch(Preload::completeEvent, "-", -1);
    }

    // Each event adds its sign to the story, followed by "mine" if the request carried this
    // fixture as its data. The cast is to a reference, so a payload of another type throws instead
    // of passing unnoticed.
    void watch(const char* event, const char* sign, int change) {
        customEvents().observe(scene(), event, [=, this](Object* payload) {
            open += change;
            story += sign;
            if (dynamic_cast<Boxed<void*>&>(*payload).value == this) story += "mine";
        });
    }

    // Waiting before the tick has the workers' share finished when the frame runs, so the number
    // of frames a request takes does not depend on thread speed.
    void step() {
        Preload::waitUntilIdle();
        tick();
    }

    // Runs frames until no request is open; eachFrame sees the state after each one. The limit of
    // 1000 turns a request that never completes into a failed check instead of a hang. With
    // nothing open on entry no frame runs at all.
    void finish(const std::function<void()>& eachFrame = [] {}) {
        for (int frame = 0; frame < 1000 && open > 0; ++frame) {
            step();
            eachFrame();
        }
        EXPECT_EQ(open, 0);
        EXPECT_EQ(preloader->getTaskCount(), 0);
    }

    static bool isCached(const std::string& file) { return TextureCache::instance().find(file) != nullptr; }

    Preload* preloader = Preload::getInstance();
    // Starts minus completes. Nested layouts count as well, since they send events of their own.
    int open = 0;
    std::string story;
};

TEST_F(PreloadTest, AfterwardsTheLayoutNeedsNoPictureOrSkeletonFile) {
    writeLayout("inner.json", picture("green.png") + "," + birdNode);
    writeLayout("outer.json",
                picture("red.png") + "," + nested("inner.json") + "," + nested(writeLayout("bare.json", "")));
    preloader->asyncPreload("outer.json", this, [this](const std::string& file, void* data) {
        EXPECT_EQ(data, this);
        story += file;
    });
    finish();
    // The outer request starts with the fixture as data, then its two nested layouts start with
    // other data. The callback adds the file name before the outer complete event, and the nested
    // requests close last.
    EXPECT_EQ(story, "+mine++outer.json-mine--");

    // Junk in place of the pictures and skeleton files means that the layout can come out whole
    // only from what was cached before.
    for (const char* file : {"red.png", "green.png", "bird/page.png", "bird/bird.json", "bird/bird.atlas"})
        write(file, "damaged since");
    show("outer.json");
    EXPECT_THAT(missingSoFar(), IsEmpty());
}

TEST_F(PreloadTest, TheTaskCountFallsBetweenThePhases) {
    preloader->asyncPreloadSpine("bird/bird.json", "bird/bird.atlas");
    std::vector<int> counts{preloader->getTaskCount()};
    finish([&] { counts.push_back(preloader->getTaskCount()); });
    // The first number is taken right after the request, the others after one frame each. The 0 in
    // second place shows that an idle task count does not mean a finished request: open was still
    // above zero there, so the loop went on.
    EXPECT_THAT(counts, ElementsAre(1, 0, 1, 0));
}

TEST_F(PreloadTest, EveryRequestCompletesWhateverIsWrong) {
    // The layout nests itself and also b.json, which nests it again, so the preloader has to break
    // both loops.
    writeLayout("a.json", nested("a.json") + "," + nested("b.json") + "," + picture("none.png") + "," +
                              picture(write("bad.png", "x")));
    writeLayout("b.json", nested("a.json") + "," + nested("none.json"));
    preloader->asyncPreload("a.json");
    finish();
    // Three layouts are named in all, a.json, b.json and none.json, and each starts once however
    // often it is nested.
    EXPECT_EQ(std::ranges::count(story, '+'), 3);

    preloader->asyncPreload(write("cut.json", "{'Content': {"));
    // Each of these three breaks in another place: no atlas, a skeleton file cut short, and an
    // atlas whose page is not a picture.
    preloader->asyncPreloadSpine("bird/bird.json", "none.atlas");
    preloader->asyncPreloadSpine("cut.json", "bird/bird.atlas");
    preloader->asyncPreloadSpine("bird/bird.json", write("bad.atlas", "\nbad.png\nbody\n  size: 8, 8\n"));
    finish();
    EXPECT_EQ(HXSkeletonDataCache::getInstance()->getSkeletonData("bird/bird.json"), nullptr);
}

TEST_F(PreloadTest, APurgeBetweenThePhasesTakesNothing) {
    // The picture is checked inside the callback, while the request still has to be holding it;
    // the skeleton's page must outlast the last purge too.
    preloader->asyncPreload(writeLayout("a.json", picture("red.png") + "," + birdNode), nullptr,
                            [](const std::string&, void*) { EXPECT_TRUE(isCached("red.png")); });
    finish([] { TextureCache::instance().removeUnused(); });
    EXPECT_TRUE(isCached("bird/page.png"));
}

TEST_F(PreloadTest, APageOnTheFirstLineIsNotScannedButLoadedAtTheEnd) {
    write("odd.atlas",
          "bird/page.png\r\nbody\r\n  size: 8, 8\r\n\r\nred.png\r\nwing\r\n  size: 8, 8\r\n\r\ngreen.png");
    PreloadJsonResourceInfo record;
    Preload::parseAtlasFile("odd.atlas", &record);
    // Only red.png has both a blank line before it and lines after it. The first page opens the
    // atlas and green.png ends it, and neither is listed. The names come without the carriage
    // returns.
    EXPECT_THAT(record.images, ElementsAre("red.png"));
    preloader->asyncPreloadSpine("bird/bird.json", "odd.atlas");
    finish();
    EXPECT_TRUE(isCached("bird/page.png"));
}

TEST_F(PreloadTest, TheScansListWhatALayoutShows) {
    // The button also names none.png, which is not written here and must not turn up in the list.
    for (const char* name : {"up.png", "down.png", "key.png", "guide.png", "old/sheet.png"}) write(name, "");
    PreloadJsonResourceInfo second;
    HXLayerJson2x::parseJsonPreloadRoot(
        &second, Json::load(writeLayout("new.json",
                                        R"(
        {'ctype': 'ButtonObjectData', 'NormalFileData': {'Path': 'up.png'}, 'PressedFileData': {'Path': 'down.png'}, 'DisabledFileData': {'Path': 'none.png'}},
        {'ctype': 'TextBMFontObjectData', 'LabelBMFontFile_CNB': {'Path': 'font.fnt'}},
        {'ctype': 'KRSpineObjectData', 'JsonFile': {'Path': 'a.json/b.json'}},
        {'ctype': 'SpriteObjectData', 'LayoutOnly': true, 'Children': [)" +
                                            picture("guide.png") + "]}",
                                        "'Animation': {'Timelines': [{'Property': 'FileData', 'Frames': "
                                        "[{'TextureFile': {'Path': 'key.png'}}]}]}")));
    // The names come in alphabetical order, not in that of the layout. key.png is found in the
    // animation's frames, while guide.png stays out because its parent is marked LayoutOnly.
    EXPECT_THAT(second.images, ElementsAre("down.png", "font.png", "key.png", "up.png"));
    EXPECT_THAT(second.skeletons, ElementsAre(Pair("a.json/b.json", "a.atlas/b.json")));
    PreloadJsonResourceInfo skipped;
    HXLayerJson2x::parseJsonPreloadNode(Json::load("new.json")["Content"]["Content"]["ObjectData"], &skipped,
                                        true);
    EXPECT_THAT(skipped.images, IsEmpty()) << "the font's page is a picture too";
    EXPECT_EQ(skipped.skeletons, second.skeletons);

    const auto scanFirst = [&](const std::string& sheets) {
        // The request's path supplies the folder: sheet.png is expected back as old/sheet.png.
        PreloadJsonResourceInfo record{.request = std::make_unique<PreloadInfo>(PreloadInfo{"old/a.json"})};
        HXLayerJson1x::parseJsonPreloadRoot(
            &record, Json::load(write("old/a.json", "{" + sheets + R"('widgetTree': {'children': [
            {'classname': 'Button', 'options': {'normalData': {'path': 'up.png'}}},
            {'classname': 'KRSpineView', 'options': {'customProperty': '{\'JsonFile\': \'b\', \'AtlasFile\': \'bird/bird.atlas\'}'}}]}})")));
        return record.images;
    };
    EXPECT_THAT(scanFirst(""), ElementsAre("bird/page.png", "up.png"));
    // Once a layout lists its sheets they take the place of the widgets' single pictures, so
    // up.png drops out. The skeleton's page is on no sheet and stays.
    EXPECT_THAT(scanFirst("'textures': ['sheet.plist'], 'texturesPng': ['sheet.png'],"),
                ElementsAre("bird/page.png", "old/sheet.png"));
}

TEST_F(PreloadTest, ALayoutsPicturesTakeInThoseOfTheLayoutsItNestsOnceEach) {
    // The dialog nests its panel, which nests the dialog again and a skeleton.
    writeLayout("dialog.json", picture("red.png") + "," + nested("panel.json") + "," + nested("panel.json"));
    writeLayout("panel.json", nested("dialog.json") + "," + picture("green.png") + "," + birdNode + "," +
                                  nested(writeLayout("empty.json", "")));
    // A layout's own pictures come first, then those of its nested layouts, each group in
    // alphabetical order. The way back to dialog.json and the second panel add nothing.
    EXPECT_THAT(Preload::picturesOf("dialog.json").files(),
                ElementsAre("red.png", "bird/page.png", "green.png"));
    EXPECT_THAT(Preload::picturesOf("panel.json").files(),
                ElementsAre("bird/page.png", "green.png", "red.png"));
    EXPECT_THAT(Preload::picturesOf("none.json").files(), IsEmpty());
}

TEST_F(PreloadTest, RequestsCompleteInTheSameOrderEveryTime) {
    std::string many = picture("red.png");
    for (int i = 0; i < 500; ++i) many += "," + picture("red.png");
    const auto note = [this](const std::string& file, void*) { story += file; };
    preloader->asyncPreload(writeLayout("slow", many), nullptr, note);
    preloader->asyncPreload(writeLayout("quick", ""), nullptr, note);
    finish();
    // The larger layout was requested first, so it reports first, even if the empty one is ready
    // sooner.
    EXPECT_EQ(story, "++slow-quick-");
}

// Mainly for the thread sanitizer: nothing here waits for the workers.
TEST_F(PreloadTest, WorkersRunBesideAGameThatLoadsAndPurges) {
    writeLayout("a.json",
                picture("red.png") + "," + birdNode + "," + nested(writeLayout("b.json", birdNode)));
    // Requests are made for 30 rounds; the rounds after that only let the open ones run out.
    for (int round = 0; round < 30 || open > 0; ++round) {
        if (round < 30) {
            preloader->asyncPreload("a.json");
            preloader->asyncPreloadSpine("bird/bird.json", "bird/bird.atlas");
        }
        // Builds the layout on the game's side while the workers may be busy with the same files.
        if (round % 5 == 0) HXLayerJson::create("a.json");
        tick();
        HXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        TextureCache::instance().removeUnused();
    }
    EXPECT_THAT(missingSoFar(), IsEmpty());
}

TEST_F(PreloadTest, AShutdownDropsWhatIsOpenAtAnyStage) {
    writeLayout("a.json", birdNode);
    // The shutdown comes after no frame, one frame and two frames, to meet requests at different
    // stages.
    for (int frames = 0; frames < 3; ++frames) {
        for (int i = 0; i < 5; ++i) Preload::getInstance()->asyncPreload("a.json");
        for (int i = 0; i < frames; ++i) step();
        Preload::shutdown();
        tick(5);
    }
    // Three passes of five requests make 15 starts, and not one complete event, even in the five
    // frames after each shutdown. The count is reset here because finish() expects it to reach
    // zero.
    EXPECT_EQ(std::exchange(open, 0), 15);
    // The pointer from the fixture's construction predates the shutdowns, so the instance is
    // fetched anew.
    preloader = Preload::getInstance();
    preloader->asyncPreload("a.json");
    finish();
}

} // namespace
} // namespace kovra
