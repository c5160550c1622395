// Small sources are baked and then read by the game's own loaders.
#include "baker/core/Bakery.h"
#include "baker/core/Files.h"
#include "engine/files/Files.h"
#include "framework/layout/HXActionTimeline.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"

#include <filesystem>
#include <sstream>

namespace kovra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Within 0.6 units of the expected place, which absorbs rounding; a failure prints where the point
// really was.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.6f;
}

// Each test writes small sources into a folder of its own, bakes them into the folder that the
// game's loaders then read, and checks the result by its pixels, node places or files. The palette
// and the parts written at the start are shared by the sheets of a test.
class Baking : public DrawingTest {
protected:
    Baking() {
        // Two plain colours, rose for red and sky for blue, so that one pixel tells which of them
        // was used, also after a swap.
        art.write("common/palette.svg", R"(<svg>
            <linearGradient id="rose" data-line="#f00"><stop stop-color="#f00"/></linearGradient>
            <linearGradient id="sky" data-line="#00f"><stop stop-color="#00f"/></linearGradient></svg>)");
        // The sizes and places expected below follow from this tile of 40 by 20.
        writeParts(R"(<rect id="tile" class="rose" stroke="none" width="40" height="20"/>)");
    }

    void writeParts(const std::string& parts) {
        art.write("common/parts.svg", "<svg><defs>" + parts + "</defs></svg>");
    }
    void writeSheet(const std::string& name, const std::string& body, const std::string& root = "") {
        art.write(name + ".svg",
                  R"(<svg viewBox="0 0 1000 500" data-folder="out" )" + root + ">\n" + body + "</svg>");
    }

    // For sources that may be wrong: the errors are handed back, and the progress text is dropped.
    baker::BakeReport tryBake() {
        std::ostringstream progress;
        return baker::bake({art.path(), folder.path()}, progress);
    }
    // For sources that must be right: an error fails the test, and the result is the number of
    // things baked in this run, 0 when all was up to date.
    int bake() {
        const baker::BakeReport report = tryBake();
        EXPECT_THAT(report.errors, IsEmpty());
        return report.baked;
    }

    Image picture(const std::string& name) { return Image::load("out/" + name + ".png").value(); }

    TempDir art;
};

TEST_F(Baking, CutsPicturesAsAsked) {
    writeSheet("a", R"svg(
        <use data-picture="plain" href="#tile" x="100.3" y="-70"/>
        <use data-picture="swapped" href="#tile" data-swap="rose:sky"/>
        <use data-picture="turned" href="#tile" transform="rotate(90)" data-zoom="2"/>
        <g data-fit="100 100"><use data-picture="icon" href="#tile" data-silhouette="#0f0"/></g>
        <rect id="frame" x="-10" y="-10" width="60" height="50"/>
        <use data-picture="boxed" href="#tile" data-box="#frame"/>
        <path data-picture="arc" d="M0 0a50 50 0 1 1 0 100Z" fill="#fff"/>)svg");
    // The group has the same id as the shared part it uses, and the reference must still reach the
    // shared tile. The inner picture must not count towards the outer one, which would then be 130
    // wide instead of 40.
    writeSheet("b", R"svg(
        <g id="tile" data-picture="outer"><use href="#tile"/><use data-picture="inner" href="#tile" x="90"/></g>)svg");
    bake();
    // The position of a picture on its sheet, even a fractional one, does not change its size. The
    // turned tile is 20 by 40 and doubles to 40 by 80; the box gives its own 60 by 50; the half
    // circle of radius 50 is 50 by 100.
    const std::tuple<const char*, int, int, Rgba> expected[] = {
        {"plain", 40, 20, ink::red},    {"swapped", 40, 20, ink::blue}, {"turned", 40, 80, ink::red},
        {"icon", 100, 100, ink::green}, {"boxed", 60, 50, ink::red},    {"arc", 50, 100, ink::white},
        {"outer", 40, 20, ink::red}};
    for (const auto& [name, width, height, middle] : expected) {
        const Image image = picture(name);
        EXPECT_EQ(std::pair(image.width(), image.height()), std::pair(width, height)) << name;
        EXPECT_THAT(pixelAt(image, width / 2, height / 2), looksLike(middle)) << name;
    }
    // Heights count from the bottom here. The box runs from -10 to 40 and the tile from 0 to 20,
    // so the tile fills heights 20 to 40 of the picture, and 15 lies below it.
    EXPECT_THAT(pixelAt(picture("boxed"), 30, 15), looksLike(ink::none));
}

TEST_F(Baking, ALayoutShowsWhatWasDrawnAndPlaysItsRangesInTurn) {
    writeSheet("a", R"svg(
        <g data-layer="carrier" transform="translate(100 400)">
          <g data-sprite="jug" data-pivot="0 20" data-zoom="2" data-tag="7"><use href="#tile"/>
            <g data-layer="spout" transform="translate(40 0)"/></g></g>
        <rect data-layer="goal" x="600" y="100" width="80" height="50"/>)svg",
               R"(data-layout="scene")");
    // A key is a time and an offset from the drawn place, so "0.5: 0 0" brings the carrier home;
    // @goal stands for the place of that layer instead.
    art.write("a.toml", R"([animations.come]
        carrier.move = "0: -300 0, 0.5: 0 0"
        events = "0.25: halfway"
        [animations.away]
        carrier.move = "1: @goal back")");
    bake();
    HXLayerJson* layout = HXLayerJson::create("out/scene.json");
    ASSERT_NE(layout, nullptr);
    scene()->addChild(layout);
    const auto placeOf = [&](const char* name) { return layout->getSubNode(name)->toWorld({0, 0}); };
    EXPECT_EQ(layout->getSubNode("jug")->tag(), 7);
    // A rectangle is placed by its lower left corner: its bottom is at 100 + 50 = 150 from the
    // top, and 500 - 150 = 350.
    EXPECT_THAT(placeOf("goal"), IsAt(600, 350));
    // Before anything is played the carrier already stands at the first key of the first
    // animation: 100 - 300 = -200.
    EXPECT_THAT(placeOf("carrier"), IsAt(-200, 100));

    std::string events;
    const auto play = [&](const char* name) {
        layout->playAnimation(name)->setEventListener(
            [&](const std::string& event, Node*) { events += event; });
        // Longer than either animation, the longest of which takes one second, so each has ended
        // when its places are checked.
        wait(1.2f);
    };
    play("come");
    // The spout keeps its 40 units from the carrier: the zoom of the jug must not spread its
    // children.
    EXPECT_THAT(placeOf("spout"), IsAt(140, 100));
    const Image frame = drawFrame();
    // The tile covers 100 to 140 across and 80 to 100 up. The zoom gives the picture more pixels
    // but not more room, or the red would reach 180.
    EXPECT_THAT(pixelAt(frame, 137, 82), looksLike(ink::red));
    EXPECT_THAT(pixelAt(frame, 143, 82), testing::Not(looksLike(ink::red)));
    play("away");
    EXPECT_THAT(placeOf("carrier"), IsAt(600, 350));
    // The listener is set for both plays, so this also shows that the second does not repeat the
    // event of the first.
    EXPECT_EQ(events, "halfway");
}

TEST_F(Baking, ASkeletonMovesAsWrittenAndEachAnimationUndoesTheLast) {
    writeSheet("a", R"svg(
        <g data-bone="arm" data-pivot="100 -100" data-scale="0.5" data-rotation="30">
          <g data-slot="sleeve"><use data-skin="b" href="#tile" x="100" y="-100" data-swap="rose:sky"/></g>
          <circle data-bone="hand" cx="200" cy="-100"/></g>)svg",
               R"(data-skeleton="doll")");
    // The doll has no tail bone, and the shared file may still name one; the animation is then
    // left with nothing but its length.
    art.write("moves.toml", "[animations.rest]\nlength = 0.2\ntail.rotate = \"wave 5\"");
    art.write("a.toml", R"(include = ["moves.toml"]
        [animations._turn]
        arm.rotate = "1: 270 linear"
        [animations.reach]
        with = ["_turn"]
        hand.move = "1: 20 0"
        [animations.talk]
        partial = true
        sleeve.opacity = "0.1: 0.5")");
    bake();
    HXSkeletonAnimation* doll = HXSkeletonAnimation::createWithFile("out/doll");
    ASSERT_NE(doll, nullptr);
    scene()->addChild(doll);
    doll->setSkin("b");
    // The scale and rotation of the bone do not change how the sleeve looks at rest: it still
    // covers 100 to 140 across and 80 to 100 up, as drawn.
    EXPECT_THAT(pixelAt(drawFrame(), 137, 82), looksLike(ink::blue));
    const auto handAfter = [&](const char* animation, float seconds) {
        doll->play(0, animation, false);
        wait(seconds);
        return doll->findBone("hand")->worldPosition();
    };
    // After a third of the turn the hand has gone about 89 degrees clockwise and points down from
    // the arm at 100, 100. The short way, 90 degrees against the clock, would have lifted it above
    // 100.
    EXPECT_LT(handAfter("reach", 0.33f).y, 5) << "a wide turn goes the long way round";
    // The full 270 degrees leave the hand pointing up, 100 units from the arm and 20 more by its
    // own move: 100 + 120 = 220. The arm's scale of 0.5 does not halve that move.
    EXPECT_THAT(handAfter("reach", 1.1f), IsAt(100, 220));
    // A partial animation leaves alone what it does not name, so the arm stays as reach left it.
    // The next one is not partial, and puts the hand back where it was drawn.
    EXPECT_THAT(handAfter("talk", 0.3f), IsAt(100, 220));
    EXPECT_THAT(handAfter("rest", 0.1f), IsAt(200, 100));
    EXPECT_NE(doll->currentEntry(0), nullptr) << "it lasts its length without a track of its own";
}

TEST_F(Baking, AMirroredPictureSharesItsPlaceWhenTheSkeletonAllowsIt) {
    // A flag with its pole on the left, and the same turned over on the right.
    const std::string flags = R"svg(
        <defs><g id="flag"><rect class="rose" stroke="none" width="20" height="100"/>
          <rect class="sky" stroke="none" x="20" width="80" height="50"/></g></defs>
        <g data-bone="left" data-slot="left" transform="translate(400 -300) scale(-1 1)"><use href="#flag"/></g>
        <g data-bone="right" data-slot="right" transform="translate(600 -300)"><use href="#flag"/></g>)svg";
    // Both ways of packing must give the same frame; they differ in whether the atlas has an entry
    // of its own for the right flag.
    for (const bool shared : {false, true}) {
        writeSheet("flags", flags,
                   std::string(R"(data-skeleton="flags")") + (shared ? " data-share-mirrors=\"\"" : ""));
        bake();
        const std::string atlas = baker::readFile(folder.path() + "out/flags.atlas");
        EXPECT_EQ(atlas.find("right-") == std::string::npos, shared) << atlas;
        HXSkeletonAnimation* flagsNode = HXSkeletonAnimation::createWithFile("out/flags");
        ASSERT_NE(flagsNode, nullptr);
        scene()->addChild(flagsNode);
        const Image frame = drawFrame();
        // The poles stand at 400 and 600 from 200 to 300 up, and the cloths fly away from each other at the
        // top.
        EXPECT_THAT(pixelAt(frame, 390, 220), looksLike(ink::red));
        // The left cloth covers 300 to 380 across but just the upper half, 250 to 300 up. Blue at
        // 280 and none at 220 shows that the mirrored picture was not also turned upside down.
        EXPECT_THAT(pixelAt(frame, 340, 280), looksLike(ink::blue));
        EXPECT_THAT(pixelAt(frame, 340, 220), testing::Not(looksLike(ink::blue)));
        EXPECT_THAT(pixelAt(frame, 610, 220), looksLike(ink::red));
        EXPECT_THAT(pixelAt(frame, 660, 280), looksLike(ink::blue));
        EXPECT_THAT(pixelAt(frame, 660, 220), testing::Not(looksLike(ink::blue)));
        // Otherwise the first pair of flags would still be drawn when the second is checked.
        flagsNode->removeFromParent();
    }
}

TEST_F(Baking, RoutesAndWallsCountFromTheBottomLeft) {
    // The second M starts another curve, and the straight line comes back as a curve too. Its end
    // at the top of the sheet, 100 0, is 100, 500 in the game.
    writeSheet("a", R"(<path data-route="way" d="M0 500C0 400 50 300 100 300M10 0h90"/>
        <circle data-physics="wok" data-body="ring" data-wall="20" cx="300" cy="100" r="200"/>)");
    bake();
    const auto curves = HXUtils::readBezierPonitsFromPlist("out/way.plist", 10, 20);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_THAT(curves[0].front(), IsAt(0, 0));
    EXPECT_THAT(curves[0].back(), IsAt(100, 200));
    EXPECT_THAT(curves[1].back(), IsAt(100, 500));
    // The centre is at 500 - 100 = 400. The wall of 20 lies half inside and half outside the
    // radius of 200, so its edges are at 190 and 210: 300 + 190 = 490 and 400 + 210 = 610.
    EXPECT_THAT(Files::read("out/wok.plist").value(), AllOf(HasSubstr("{490,400}"), HasSubstr("{300,610}")));
}

TEST_F(Baking, BakesOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    writeSheet("a", R"(<use data-picture="a" href="#tile"/>)");
    writeSheet("b", R"(<circle data-picture="b" r="9"/>)");
    bake();
    EXPECT_EQ(bake(), 0);
    const std::string first = baker::readFile(folder.path() + "out/a.png");
    // A lost output is made again although its source is unchanged, and byte for byte the same.
    std::filesystem::remove(folder.path() + "out/a.png");
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(baker::readFile(folder.path() + "out/a.png"), first);

    // What counts is the part a sheet uses, not the file it is in: a new neighbour bakes nothing,
    // while a changed tile bakes the one sheet that uses it.
    writeParts(
        R"(<circle id="new" r="1"/><rect id="tile" class="rose" stroke="none" width="40" height="20"/>)");
    EXPECT_EQ(bake(), 0);
    writeParts(R"(<rect id="tile" width="7" height="7"/>)");
    EXPECT_EQ(bake(), 1);

    // A source that cannot be read keeps its last good output; the output goes when the source
    // itself is gone.
    writeSheet("b", "<broken");
    EXPECT_EQ(tryBake().errors.size(), 1u);
    EXPECT_TRUE(Files::exists("out/b.png"));
    std::filesystem::remove(art.path() + "b.svg");
    bake();
    EXPECT_FALSE(Files::exists("out/b.png"));
}

TEST_F(Baking, TwoSourcesMayNotMakeOneFile) {
    writeSheet("a", R"(<use data-picture="same" href="#tile"/>)");
    writeSheet("b", R"(<circle data-picture="same" r="9"/>)");
    // One error for the pair, naming both sources, rather than one for each.
    EXPECT_THAT(tryBake().errors, ElementsAre(AllOf(HasSubstr("a.svg"), HasSubstr("b.svg"))));
    std::filesystem::remove(art.path() + "b.svg");
    bake();
    // The tile is 40 wide and the circle would be 18, so the width tells which source made the
    // file.
    EXPECT_EQ(picture("same").width(), 40);
}

TEST_F(Baking, NamesTheFileLineAndReasonOfAMistake) {
    const char* sprite = R"(<use data-sprite="s" href="#tile"/>)";
    const std::tuple<const char*, const char*, const char*, const char*> mistakes[] = {
        {R"(<use data-sprite="s" href="#tyle"/>)", "", "art/a.svg:2:", "#tyle"},
        {R"(<circle data-sprite="s" class="roze" r="3"/>)", "", "art/a.svg:2:", "roze"},
        {R"(<circle data-spirte="s" r="3"/>)", "", "art/a.svg:2:", "data-spirte"},
        {R"(<path data-sprite="s" d="M0 0Q1 2 3"/>)", "", "art/a.svg:2:", "numbers"},
        {R"(<circle r="3"/>)", "", "art/a.svg:2:", "in no sprite"},
        {R"(<circle data-picture="../x/y" r="3"/>)", "", "art/a.svg:2:", "outside"},
        {sprite, "[animations.go]\nt.move = \"1: 0 5\"", "art/a.toml:2:", "no node t"},
        {sprite, "[animations.go]\ns.scale = \"1, 2\"", "art/a.toml:2:", "length"},
        {sprite, "[animations.go]\nlike = \"go\"", "art/a.toml:2:", "no animation go"}};
    for (const auto& [body, animations, place, reason] : mistakes) {
        writeSheet("a", body, R"(data-layout="scene")");
        // Written even when empty, since the folder is kept through the loop and the animations of
        // the row before would otherwise remain.
        art.write("a.toml", animations);
        EXPECT_THAT(tryBake().errors, ElementsAre(AllOf(HasSubstr(place), HasSubstr(reason))));
    }
}

} // namespace
} // namespace kovra
