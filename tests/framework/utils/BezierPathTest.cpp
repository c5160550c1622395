/*
 * Turns small path files into moves and sampled points and compares them with worked values.
 * withCurves writes the file, and flight plays its first path on a real node, noting where the
 * node stands. Half-way through a cubic piece that is (start + 3 * first handle + 3 * second
 * handle + end) / 8.
 */
#include "engine/actions/Actions.h"
#include "framework/utils/BezierPlist.h"
#include "framework/utils/HXUtils.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class BezierPathTest : public EngineTest {
protected:
    // Points 100 apart on the x axis, whose outgoing handles rise by 80, 160, 240 and 320.
    std::string withCurves(const std::string& curves) const {
        // A semicolon parts two curves, each of which becomes its own string element. The file
        // name stays the same, so a test that flies several curves relies on the file being read
        // anew.
        return folder.write("path.plist", R"(<plist><dict><key>points</key><array>
            <string>{0,0}|{0,0}|{0,80}</string> <string>{100,0}|{100,0}|{100,160}</string>
            <string>{200,0}|{200,0}|{200,240}</string> <string>{300,0}|{300,0}|{300,320}</string>
            </array><key>curves</key><array><string>)" +
                                              HXUtils::replaceAll(curves, ";", "</string><string>") +
                                              "</string></array></dict></plist>");
    }

    // Where a node stands after each half of each move.
    std::vector<std::string> flight(const std::string& curve, bool closed) {
        const std::vector<Action*> steps = HXUtils::readBezierActionPlist(withCurves(curve), 1, closed).at(0);
        Node* bird = Node::create();
        scene()->addChild(bird);
        bird->runAction(sequence(steps));
        std::vector<std::string> places;
        while (bird->actionCount() > 0) {
            wait(0.5f);
            places.push_back(
                fmt::format("{},{}", std::lround(bird->position().x), std::lround(bird->position().y)));
        }
        return places;
    }

    TempDir folder;
};

TEST_F(BezierPathTest, MovesTakeTheirHandlesFromTheNeighboursInTheFile) {
    EXPECT_THAT(flight("0,1,9,2", false), ElementsAre("50,30", "100,0", "150,60", "200,0"));
    // The move to point 3 leaves with the handle of point 2, its neighbour in the file: (0 + 3 *
    // 200 + 3 * 300 + 300) / 8 = 225 and 3 * 240 / 8 = 90.
    EXPECT_THAT(flight("0,3", false), ElementsAre("225,90", "300,0"));
    // When closed, the last listed point gives way to a return to point 0, which leaves with the
    // handle of point 3: 3 * 320 / 8 = 120.
    EXPECT_THAT(flight("0,1,2", true), ElementsAre("50,30", "100,0", "125,120", "0,0"));
}

TEST_F(BezierPathTest, SamplesTakeTheirHandlesFromTheCurve) {
    // Here the start's own handle counts, so the middle is 3 * 80 / 8 = 30 high. Curves of a
    // single point yield empty lists.
    const auto lists = HXUtils::readBezierPonitsFromPlist(withCurves("0,3;2;-1"), 70, 2);
    EXPECT_THAT(lists,
                ElementsAre(ElementsAre(Vec2(0, 0), Vec2(150, 30), Vec2(300, 0)), SizeIs(0), SizeIs(0)));
}

TEST_F(BezierPathTest, TheLengthEstimateLeavesOutTheLastPiece) {
    std::vector<Vec2> points;
    HXUtils::getPointVector(points, {0, 0}, {40, 0}, {80, 0}, {120, 0}, 15, 0);
    EXPECT_THAT(points, ElementsAre(Vec2(0, 0), Vec2(30, 0), Vec2(60, 0), Vec2(90, 0)));
    HXUtils::getPointVector(points, {0, 0}, {1e30f, 0}, {0, 0}, {1e30f, 0}, 0, 10);
    EXPECT_THAT(points, SizeIs(4));
}

TEST_F(BezierPathTest, AFileWithoutPathsIsReported) {
    for (const std::string& file :
         {folder.path() + "absent.plist", folder.write("cut.plist", "<plist><dict><key>po"),
          folder.write("other.plist", "<plist><dict><key>points</key><true/></dict></plist>")}) {
        // Empties the record, so that each file has to be reported by itself.
        forgetMissing();
        EXPECT_THAT(HXUtils::readBezierActionPlist(file, 1, false), SizeIs(0));
        EXPECT_THAT(missingSoFar(), ElementsAre(testing::HasSubstr(file)));
    }
}

} // namespace
} // namespace kovra
