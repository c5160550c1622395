/*
 * Pins down the small helpers of HXUtils, mostly at their edges: empty parts, odd separators,
 * missing files, rotated nodes. The text, path and geometry tests are plain calls compared with
 * tables of expected results. The node tests run inside EngineTest, whose clock, scene and
 * director they move by hand. Files are made in a temporary folder, and a recording host answers
 * for folders that the helpers do not read themselves.
 */
#include "../touch/TouchTest.h"
#include "engine/files/Files.h"
#include "framework/utils/HXUtils.h"
#include "support/Paths.h"
#include "support/RecordingHost.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(TextHelpers, SplitDropsEmptyPartsButALeadingOne) {
    // Empty parts in the middle and at the end vanish, while one in front stays. Three bars count
    // as one cut for the separator "||" and leave no stray bar behind, yet a single bar does not
    // cut. An empty separator returns the text whole.
    const std::tuple<std::string, std::string, Texts> cases[] = {
        {",a,,b,", ",", {"", "a", "b"}},
        {"a|||b", "||", {"a", "b"}},
        {"a|b", "||", {"a|b"}},
        {"", ",", {""}},
        {"ab", "", {"ab"}},
    };
    for (const auto& [text, separator, parts] : cases)
        EXPECT_EQ(HXUtils::split(text, separator), parts) << text;
}

TEST(TextHelpers, ReplacesOnceOrEverywhereWithoutLookingAtItsOwnWork) {
    EXPECT_EQ(HXUtils::replace("a-a", "a", "b"), "b-a");
    EXPECT_EQ(HXUtils::replaceAll("a/b//c", "/", ""), "abc");
    // The search goes on behind the inserted text; otherwise replacing "a" by "aa" would never
    // end.
    EXPECT_EQ(HXUtils::replaceAll("a", "a", "aa"), "aa");
    EXPECT_EQ(HXUtils::replaceAll("a", "", "x"), "a");
}

TEST(TextHelpers, NumbersArePadded) {
    EXPECT_EQ(HXUtils::stringAddInt("item", 7, 2), "item07");
    EXPECT_EQ(HXUtils::stringAddInt("item", 7, 0), "item7");
    // The minus sign takes up one place of the width, which leaves room for a single zero. A width
    // of twelve is filled with blanks instead of zeros.
    EXPECT_EQ(HXUtils::stringAddInt("item", -7, 3), "item-07");
    EXPECT_EQ(HXUtils::stringAddInt("item", 7, 12), "item           7");
    EXPECT_EQ(HXUtils::createFileNameSuffix("a", 1, 23, 3), "a001-023.png");
    const std::string longPrefix(300, 'x');
    EXPECT_THAT(HXUtils::createFileList(longPrefix, 2, 9, 2),
                ElementsAre(longPrefix + "09.png", longPrefix + "10.png"));
}

TEST(TextHelpers, ParsesListsPointsAndColours) {
    // An empty piece before a comma is read as 0 and ends the list, so "1,,2" gives 1 and 0 and
    // never gets to the 2. A trailing comma adds nothing.
    const std::pair<std::string, std::vector<int>> lists[] = {
        {"1,2,3", {1, 2, 3}}, {"1,,2", {1, 0}}, {",5", {0}}, {"5,", {5}}, {"", {}}};
    for (const auto& [text, expected] : lists) {
        std::vector<int> numbers;
        HXUtils::parseIntString(text, numbers);
        EXPECT_EQ(numbers, expected) << text;
    }
    const std::pair<std::string, Vec2> points[] = {
        {"{1.5, -20}", {1.5f, -20}}, {"{3}", {7, 7}}, {",", {0, 0}}};
    for (const auto& [text, expected] : points) {
        // The starting value of 7 shows whether the helper wrote at all: text without a comma
        // leaves the point alone, and a lone comma sets it to zero.
        Vec2 point(7, 7);
        HXUtils::parsePositionString(text, point.x, point.y);
        EXPECT_EQ(point, expected) << text;
    }
    // A channel keeps only its low eight bits: 258 - 256 = 2. Fewer than three channels give
    // black.
    EXPECT_EQ(HXUtils::parseColorString("1|258|3"), Rgb(1, 2, 3));
    EXPECT_EQ(HXUtils::parseColorString("1|2"), Rgb::black());
}

TEST(PathHelpers, SuffixesBelongToTheLastComponent) {
    // Each row holds the path, the path without its suffix, and the path with suffix 2, which
    // takes the place of an old one. An underscore in a folder name is left alone, only the last
    // one in the file name counts, and a name without an extension is returned unchanged.
    const std::array<std::string, 3> cases[] = {
        {"a/b_on.png", "a/b.png", "a/b_2.png"},
        {"a_x/b.png", "a_x/b.png", "a_x/b_2.png"},
        {"b_c_d.png", "b_c.png", "b_c_2.png"},
        {"b.png_x", "b.png", "b_2.png"},
        {"b_on", "b_on", "b_on"},
    };
    for (const auto& [path, without, with] : cases) {
        EXPECT_EQ(HXUtils::removeFileSuffix(path, "_"), without);
        EXPECT_EQ(HXUtils::addFileSuffix(path, "_", 2), with);
    }
    // Without a separator the extra text is only put before the extension.
    EXPECT_EQ(HXUtils::addFileSuffix("button/camera.png", "", "002"), "button/camera002.png");
    // Leading zeros do not make the number octal. Without a folder in front there is no number to
    // be had, only -1.
    EXPECT_EQ(HXUtils::getFileNameNo("a/b/012.png"), 12);
    EXPECT_EQ(HXUtils::getFileNameNo("12.png"), -1);
}

TEST(PathHelpers, MakesCopiesAndListsFiles) {
    const TempDir home;
    Files::setWritablePath(home.path());
    EXPECT_EQ(HXUtils::getWritableFolderPath("x/y"), home.path() + "x/y/");
    EXPECT_TRUE(Files::isDirectory(home.path() + "x/y"));
    // Makes a folder whose name ends like a picture's; it must not turn up in the list of files
    // below.
    HXUtils::getWritableFolderPath("x/folder.png/");
    const std::string folder = home.path() + "x";
    // The explicit length keeps the zero byte in front, so the comparison below also proves that
    // copying does not stop there.
    const std::string source = home.write("x/b.png", std::string("\0data", 5));
    for (const char* other : {"x/.hidden.png", "x/c.txt"}) home.write(other, "");
    EXPECT_TRUE(HXUtils::copyFile(source, folder + "/a.png"));
    // A failed copy must leave its target as it was: a.png is compared with the source only after
    // this call.
    EXPECT_FALSE(HXUtils::copyFile(folder + "/gone", folder + "/a.png"));
    EXPECT_EQ(Files::read(folder + "/a.png"), Files::read(source));

    // What the list held before is kept and sorted in with the new paths.
    Texts found{"zebra"};
    HXUtils::getFolderFiles(folder, found, ".png", HXFileOrder::Ascending);
    EXPECT_THAT(found, ElementsAre(folder + "/a.png", source, "zebra"));
    EXPECT_EQ(HXUtils::deleteFile(source), 0);
    EXPECT_NE(HXUtils::deleteFile(source), 0);
}

TEST(PathHelpers, OtherFoldersAreListedByTheHost) {
    RecordingHost host;
    host.answers[BridgeAction::FolderFiles] = "a.jpg|b.jpg|cut";
    Texts found;
    HXUtils::getFolderFiles("/album", found, ".jpg", HXFileOrder::Reversed);
    EXPECT_THAT(found, ElementsAre("/album/b.jpg", "/album/a.jpg"));
    EXPECT_THAT(host.texts(BridgeAction::FolderFiles), ElementsAre("/album|.jpg"));
}

TEST(GeometryHelpers, DirectionsGoRoundTheWholeCircle) {
    const std::pair<Vec2, float> directions[] = {
        {{1, 0}, 0},     {{1, 1}, 45},   {{0, 1}, 90},   {{-1, 1}, 135}, {{-1, 0}, 180},
        {{-1, -1}, 225}, {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 180},
    };
    // Degrees run anticlockwise from the positive x axis and stay below 360. Two equal points have
    // no direction and give 180.
    for (const auto& [a, degrees] : directions)
        EXPECT_NEAR(HXUtils::twoPointDegreeNormal(a, {}), degrees, 0.001f);
    // The shorter way round is measured: 340 degrees apart becomes 360 - 340 = 20.
    EXPECT_EQ(HXUtils::subDegree(10, 350), 20);
    EXPECT_EQ(HXUtils::subDegree(10, 50), 40);
    // The centre (20, 30) stays put while the sides double, so the corner moves to (20 - 20, 30 -
    // 40).
    EXPECT_THAT(HXUtils::zoomRect({10, 10, 20, 40}, 2), Covers(Rect(0, -10, 40, 80)));
}

using NodeHelpers = EngineTest;

TEST_F(NodeHelpers, TheThrottleCountsFromTheLastAcceptedCall) {
    HXUtils::forgetClicks();
    // The calls come at 0, 0.3, 0.5 and 0.501 seconds. Exactly 500 milliseconds is still too soon,
    // and refused calls do not restart the count, or the last one would fail too.
    for (const auto& [seconds, accepted] :
         {std::pair{0.0, true}, {0.3, false}, {0.2, false}, {0.001, true}}) {
        clock.advance(seconds);
        EXPECT_EQ(HXUtils::canClick("play", 500), accepted);
    }
    EXPECT_TRUE(HXUtils::canClick("other", 500));
}

TEST_F(NodeHelpers, RandomNumbersStayInRangeWhateverTheSign) {
    HXUtils::randomize();
    std::set<int> seen;
    // With five values, the chance that 200 draws miss a given one is 0.8 to the power of 200,
    // about 4e-20.
    for (int i = 0; i < 200; ++i) seen.insert(HXUtils::randomInt(-5));
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(HXUtils::randomInt(0), 0);
}

// The nested node hangs below the first child, so a plain depth-first search would meet it before
// the second child, which has the same tag.
TEST_F(NodeHelpers, SearchesPreferDirectChildren) {
    Node* first = square(scene());
    Node* deep = square(first);
    Node* second = square(scene());
    deep->setTag(5);
    deep->setName("gem_red");
    second->setTag(5);
    EXPECT_EQ(HXUtils::findChildByTag(scene(), 5), second);
    EXPECT_EQ(HXUtils::findChildByNameStartWith(scene(), "gem"), deep);
    EXPECT_EQ(HXUtils::findChildByTag(scene(), 6), nullptr);
}

TEST_F(NodeHelpers, ANewAnchorLeavesTheNodeInPlace) {
    Node* node = square(scene(), {300, 300});
    node->setScale(2, 3);
    HXUtils::setNodeAnchorPoint(node, {0.1f, 1});
    EXPECT_THAT(HXUtils::calculateAABBInWorld(node), Covers(Rect(200, 150, 200, 300)));
    // The box at 200 to 400 by 150 to 450 is joined with a square around the origin, -50 to 50.
    // The null entry and the scene add nothing.
    EXPECT_THAT(HXUtils::combineAABBInWorld({node, square(scene()), nullptr, scene()}),
                Covers(Rect(-50, -50, 450, 500)));
    node->setRotation(40);
    const Rect turned = node->worldBox();
    HXUtils::setNodeAnchorPoint2(node, {0.8f, 0});
    EXPECT_THAT(node->worldBox(), Covers(turned));
}

TEST_F(NodeHelpers, DevicePixelsFollowTheFrame) {
    const Size before = director().frameSize();
    director().setFrameSize({1920, 1152});
    // The frame is 1.5 times the design size, and 101 * 1.5 = 151.5 loses its fraction.
    EXPECT_EQ(HXUtils::design2RuntimeX(101), 151);
    EXPECT_EQ(HXUtils::runtime2DesignH(150), 100);
    director().setFrameSize(before);
}

TEST_F(NodeHelpers, ScenesChangeAtOnceOrThroughAFade) {
    for (float seconds : {0.0f, 0.5f}) {
        Scene* next = Scene::create();
        HXUtils::showScene(next, seconds);
        // One tick is enough for the new scene to be the current one, even while the fade is still
        // running.
        tick();
        EXPECT_EQ(scene(), next);
        EXPECT_EQ(director().isFading(), seconds > 0);
    }
}

} // namespace
} // namespace kovra
