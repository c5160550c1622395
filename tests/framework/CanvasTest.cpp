/*
 * Drives a 100 x 100 canvas through simulated touches or direct draw calls, then reads pixels back
 * from the canvas image or a drawn frame. The fixture puts the canvas and a tiny pen into the
 * scene, so one stamp covers two pixels and its centre can be computed by hand. The tests cover
 * stamp spacing, touch mapping, layered and smooth strokes, undo, resizing, cloning and the pens'
 * rotation, size and colour settings. Two tests need no canvas and check the curve arithmetic
 * alone.
 */
#include "framework/canvas/HXCanvas.h"
#include "framework/canvas/HXPenDouble.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using Points = std::vector<Vec2>;

// A canvas of 100 x 100 at the origin that draws from its own touches, with a white pen of 2 x 2.
class Canvas : public DrawingTest {
protected:
    // The member initialisers below have already run here, and they in turn rely on the base class
    // for writing the pen's picture.
    Canvas() {
        scene()->addChild(canvas);
        canvas->setPen(pen);
        canvas->setTouchDrawEnabled(true);
    }
    // The mode is static and so outlives the canvas; without this, the test that turns it off
    // would change the tests after it.
    ~Canvas() override { HXCanvas::setUseRenderQueueMode(true); }

    Rgba at(int x, int y) const { return pixelAt(canvas->getCanvasImageNew(), x, y); }

    // Where stamps are centred along a row.
    std::vector<int> stampsInRow(int y) const {
        // A stamp centred at 10 covers pixels 9 and 10. The scan meets 9, the increment inside
        // push_back records 10, and the loop's own increment moves on to 11, so a stamp counts
        // once. This holds only for stamps two pixels wide that don't touch.
        std::vector<int> centers;
        // Fetched once for the row, whereas at() fetches the image for each pixel.
        const Image image = canvas->getCanvasImageNew();
        for (int x = 0; x < image.width(); ++x)
            if (pixelAt(image, x, y).a > 0) centers.push_back(++x);
        return centers;
    }

    // Draw calls that don't come from touches have to stand between beginDraw and endDraw.
    void paint(const std::function<void()>& calls) {
        canvas->beginDraw();
        calls();
        canvas->endDraw();
    }

    Ref<HXCanvas> canvas = HXCanvas::create(100, 100);
    Ref<HXPen> pen = HXPen::create(writePicture("dot.png", Image(2, 2, ink::white)));
};

TEST_F(Canvas, StampsKeepTheirSpacingAcrossMovesInBothModes) {
    pen->setDrawStep(4);
    // A step of 0 is ignored: the stamps below are still 4 apart.
    pen->setDrawStep(0);
    for (const bool queued : {true, false}) {
        HXCanvas::setUseRenderQueueMode(queued);
        canvas->clear(0, 0, 0, 0);
        down({10, 20});
        // The distance left over is carried into the next move. The move to 20 stamps 14 and 18,
        // the one to 21 is only 3 past 18 and stamps nothing, and the one to 27 stamps 22 and 26.
        for (const float x : {20, 21, 27}) move({x, 20});
        up();
        EXPECT_THAT(stampsInRow(20), ElementsAre(10, 14, 18, 22, 26));
        EXPECT_EQ(pixelAt(drawFrame(), 10, 20), ink::white);
    }
}

TEST_F(Canvas, TheEraserTakesPaintAway) {
    canvas->setRandomCanvasColorArray({{255, 0, 0}});
    canvas->clearWithRandomColor();
    // The size is a factor: 5 times the 2 pixel picture erases 10 pixels, 45 to 54 around 50, so
    // 44 keeps its red.
    pen->setPenSize(5);
    pen->setPenEraserMode(true);
    tap({50, 50});
    EXPECT_EQ(at(45, 54), ink::none);
    EXPECT_EQ(at(44, 54), ink::red);
}

TEST_F(Canvas, TouchesAreOffsetFlippedAndMustBeginInside) {
    // Scaling is about the canvas's centre, which lies at 300, so the canvas covers 200 to 400 in
    // the scene. A touch at x 190 maps to 50 - 110 / 2 = -5, just outside.
    canvas->setScale(2);
    canvas->setPosition(250, 250);
    drag({190, 300}, {300, 300});
    // A touch that begins outside draws nothing, even though it moves inside later.
    EXPECT_THAT(stampsInRow(50), testing::IsEmpty());
    canvas->setTouchDrawOutside(true);
    drag({190, 300}, {300, 300});
    EXPECT_EQ(at(25, 50), ink::white);

    canvas->setTouchDrawFlipY(true);
    // The tap at 220 maps to 10, and flipping turns y 10 into 90. With true the offset is in scene
    // units and is halved by the scale, giving x 15; with false it is in canvas units, giving 20.
    canvas->setTouchDrawOffset({10, 0}, true);
    tap({220, 220});
    canvas->setTouchDrawOffset({10, 0}, false);
    tap({220, 220});
    EXPECT_THAT(stampsInRow(90), ElementsAre(15, 20));
}

TEST_F(Canvas, ASceneCanFeedItStrokesAndHearsOfEachStage) {
    std::string story;
    canvas->setTouchDrawEnabled(false);
    canvas->setEnableUndo(true, 3);
    // Before the stroke is kept for undo and stamped, and after both.
    canvas->setOnTouchDrawBegan(
        [&](HXCanvas*, const Touch&) { story += at(10, 10).a || canvas->isUndoAble() ? "late " : "began "; });
    canvas->setOnTouchDrawBeganAfter([&](HXCanvas*, const Touch&) {
        story += at(10, 10).a && canvas->isUndoAble() ? "stamped " : "early ";
    });
    canvas->setOnTouchDrawing([&](HXCanvas*, const Touch&) { story += "moved "; });
    canvas->setOnTouchDrawEnd([&](HXCanvas*, const Touch&) { story += "ended"; });
    // Touch drawing is off, so this tap must add nothing to the story; the calls below feed the
    // stroke directly.
    tap({10, 10});
    canvas->doTouchBegan({.location = {10, 10}});
    canvas->doTouchMoved({.location = {30, 10}});
    canvas->doTouchEnded({});
    EXPECT_EQ(story, "began stamped moved ended");
    EXPECT_EQ(at(20, 10), ink::white);
}

TEST_F(Canvas, ATemporaryStrokeShowsOnlyWhileItIsDrawn) {
    canvas->setTouchDrawEnabled(true, true);
    down({10, 10});
    move({30, 10});
    // The stroke is looked for in the drawn frame, as that is where a temporary stroke has to
    // show; after the touch ends the frame is black there again.
    EXPECT_EQ(pixelAt(drawFrame(), 20, 10), ink::white);
    up();
    EXPECT_EQ(pixelAt(drawFrame(), 20, 10), ink::black);
}

TEST_F(Canvas, ASmoothStrokeIsRedrawnThroughItsKeyPointsAlsoWhenItIsCancelled) {
    canvas->setTouchDrawEnabled(true, false, true);
    down({10, 50});
    // The first move is only 4.9 from the start and is not recorded, which leaves four points out
    // of five.
    for (const Vec2& point : Points{{14.9f, 50}, {50, 50}, {70, 54}, {90, 50}}) move(point);
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 4u);
    EXPECT_EQ(at(30, 50), ink::none);
    input().cancelTouches();
    EXPECT_FALSE(canvas->isTouchDrawing());
    // The points are so nearly in line that only the two ends are key points. The redrawn stroke
    // therefore runs straight along y 50 and misses the recorded point at y 54.
    EXPECT_EQ(at(70, 50), ink::white);
    EXPECT_EQ(at(70, 54), ink::none);
}

TEST(CanvasKeyPoints, AreTheEndsAndTheSharpestPointOfEachTurn) {
    // Each pair holds the recorded points and the expected keys. Points on a straight run are
    // dropped; in the last case the key is {20, 20}, the point after the corner at {20, 0}.
    const std::pair<Points, Points> cases[] = {
        {{{0, 0}, {9, 9}}, {{0, 0}, {9, 9}}},
        {{{0, 0}, {20, 0}, {40, 0}, {60, 0}}, {{0, 0}, {60, 0}}},
        {{{0, 0}, {20, 0}, {40, 0}, {60, 0}, {60, 20}, {60, 40}}, {{0, 0}, {60, 0}, {60, 40}}},
        {{{0, 0}, {20, 0}, {20, 20}, {20, 40}}, {{0, 0}, {20, 20}, {20, 40}}},
    };
    for (const auto& [points, expected] : cases) {
        // Starts with a stray point to show that the output is replaced and not appended to.
        Points keys{{7, 7}};
        HXCanvas::computeBezierCurveKeyPoint(points, keys);
        EXPECT_EQ(keys, expected);
    }
}

TEST_F(Canvas, UndoTakesBackAsManyStrokesAsTheMaximum) {
    std::vector<CanvasUndoType> events;
    canvas->setOnUndoChanged([&](HXCanvas*, CanvasUndoType type) { events.push_back(type); });
    canvas->setEnableUndo(true, 2);
    for (const float x : {10, 20, 30}) tap({x, 10});
    EXPECT_TRUE(canvas->undo());
    EXPECT_THAT(stampsInRow(10), ElementsAre(10, 20));
    EXPECT_TRUE(canvas->undo());
    EXPECT_FALSE(canvas->undo());
    // The third stroke pushes out the oldest state, so only two undos succeed and the stroke at 10
    // stays for good. The refused third undo sends no event.
    EXPECT_THAT(events, ElementsAre(CanvasUndoPushed, CanvasUndoPushed, CanvasUndoPushedDropOldest,
                                    CanvasUndoUndone, CanvasUndoUndone));
    tap({40, 10});
    EXPECT_THAT(stampsInRow(10), ElementsAre(10, 40));
}

TEST_F(Canvas, AResizeKeepsThePictureCentredAndForgetsWhatHadTheOldSize) {
    canvas->setEnableUndo(true, 3);
    canvas->setPen(HXPenDouble::create("dot.png", 255, "dot.png"));
    tap({10, 20});
    // Setting the size it already has is no resize, so the undo states survive.
    canvas->setCanvasSize(100, 100);
    EXPECT_TRUE(canvas->isUndoAble());
    canvas->setCanvasSize(201, 141);
    EXPECT_FALSE(canvas->undo());
    tap({190, 40});
    // The picture moves by half the growth, rounded down: 101 / 2 = 50 and 41 / 2 = 20, which
    // takes the stamp from {10, 20} to {60, 40}. The tap at 190 lies beyond the old width and must
    // be painted too.
    EXPECT_THAT(stampsInRow(40), ElementsAre(60, 190));
    EXPECT_EQ(HXCanvas::create(0.5f, 10), nullptr);
}

TEST_F(Canvas, ACloneHasThePictureAndAPenOfItsOwn) {
    pen->setPenColor({0, 255, 0});
    tap({10, 20});
    HXCanvas* copy = canvas->clone();
    EXPECT_EQ(pixelAt(copy->getCanvasImageNew(), 10, 20), ink::green);
    EXPECT_NE(copy->getPen(), pen);
    EXPECT_EQ(copy->getPen()->getPenColor(), Rgb(0, 255, 0));
    EXPECT_TRUE(copy->isTouchDrawEnabled());
}

TEST_F(Canvas, ADoublePensInnerStampsLieAboveAllOuterOnesAndItsPoolsStaySmall) {
    HXPenDouble* twin =
        HXPenDouble::create(writePicture("wide.png", Image(10, 10, ink::red)), 255, "dot.png");
    canvas->setPen(twin);
    down({10, 50});
    for (int x = 20; x <= 90; x += 10) move({x, 50});
    // The way back at y 53 lays outer stamps over rows 48 to 57, across the inner line drawn
    // earlier on rows 49 and 50. White at {85, 50} shows that the inner line still lies on top.
    move({90, 53});
    move({80, 53});
    up();
    EXPECT_EQ(at(85, 50), ink::white);
    EXPECT_EQ(at(50, 53), ink::red);
    EXPECT_LE(twin->getInnerPen()->getPooledStampCount(), 10u);
    EXPECT_EQ(HXPenDouble::create("dot.png", 255, "absent.png"), nullptr);
}

TEST_F(Canvas, ATapOfAnAutoRotatingPenIsKeptWhenTheStrokeIsLayered) {
    const std::string wide = writePicture("wide.png", Image(10, 10, ink::red));
    for (const bool smooth : {true, false}) {
        canvas->clear(0, 0, 0, 0);
        pen = smooth ? HXPen::create(wide) : HXPenDouble::create(wide, 255, "dot.png");
        pen->setPenAutoRotate(true);
        canvas->setPen(pen);
        canvas->setTouchDrawEnabled(true, false, smooth);
        tap({50, 50});
        // Pixel 52 is within the wide picture, 45 to 54, but clear of the inner dot, 49 and 50, so
        // red means the wide stamp was kept.
        EXPECT_EQ(at(52, 50), ink::red) << "smooth: " << smooth;
    }
}

TEST_F(Canvas, AnAutoRotatingPenTurnsAlongThePathAndStampsATapAtItsEnd) {
    Image arrow(10, 10, ink::blue);
    // The right half is red, and the right side of a picture is what turns to face along the path.
    // On an upward stroke red must lie above the centre and blue below.
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x) arrow.at(x, y) = ink::red;
    pen = HXPen::create(writePicture("arrow.png", arrow));
    pen->setPenAutoRotate(true);
    pen->setDrawStep(20);
    canvas->setPen(pen);
    drag({20, 20}, {20, 45});
    for (const int y : {20, 40}) {
        EXPECT_EQ(at(20, y + 3), ink::red);
        EXPECT_EQ(at(20, y - 3), ink::blue);
    }

    down({70, 70});
    // A single point has no direction yet, so the stamp waits until the touch ends.
    EXPECT_EQ(at(70, 70).a, 0);
    up();
    EXPECT_EQ(at(70, 70).a, 255);
}

TEST_F(Canvas, AClosedSmoothLineBulgesOnAllFourSides) {
    // The first point repeated at the end closes the line, so the corner at {30, 30} is rounded
    // like the others. Each side bulges by 5: its control points lie 40 / 6 = 6.67 outside, and
    // the middle of a cubic curve goes three quarters as far.
    paint([&] { canvas->drawSmoothLine({{30, 30}, {70, 30}, {70, 70}, {30, 70}, {30, 30}}, 1 / 3.0f); });
    for (const glm::ivec2& point : {glm::ivec2(50, 25), {75, 50}, {50, 75}, {25, 50}, {70, 70}})
        EXPECT_GT(at(point.x, point.y).a, 200);
    EXPECT_EQ(at(50, 30), ink::none);
}

TEST(PenCurves, TheTensionFollowsTheCornersAngle) {
    for (const auto& [degrees, tension] : {std::pair(180.0f, 1 / 3.0f), {120, 105 / 270.0f}, {10, 0}}) {
        const Vec2 previous(90, 0),
            next = 90.0f * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        // A tension of 0 asks for one derived from the angle. It is measured as the distance
        // between the two control points over that between the neighbours; at 10 degrees the
        // control points coincide.
        const auto [incoming, outgoing] = HXPen::computeControlPoint(previous, {0, 0}, next, 0);
        EXPECT_NEAR(glm::distance(incoming, outgoing) / glm::distance(previous, next), tension, 1e-4)
            << degrees;
    }
    // With three equal points there is no direction and no length to divide by; the point itself
    // has to come back.
    EXPECT_EQ(HXPen::computeControlPoint({5, 5}, {5, 5}, {5, 5}, 0.3f).incoming, Vec2(5, 5));
}

TEST_F(Canvas, SmoothColoursGlideThroughTheListAndSurviveOddSettings) {
    EXPECT_EQ(pen->getNextSmoothPenColor(), Rgb::white());
    pen->setPenColorArray({{0, 0, 0}, {100, 0, 0}, {250, 0, 0}});
    pen->setSmoothPenColorEveryPoint(true, 2);
    pen->setSmoothPenColor(0, -3);
    // 125 is halfway between the last colour, 250, and the first, 0: the negative step wraps into
    // the glide that closes the circle.
    EXPECT_EQ(pen->getPenColor().r, 125);
    pen->setDrawStep(10);
    paint([&] { canvas->drawLine({10, 10}, {50, 10}); });
    std::vector<int> reds;
    for (const int x : stampsInRow(10)) reds.push_back(at(x, 10).r);
    // With 2 steps a glide is 0, 50, 100, and the colour that ends one glide also starts the next.
    // So 0 and 100 come twice.
    EXPECT_THAT(reds, ElementsAre(0, 0, 50, 100, 100));

    pen->setSmoothPenColorEveryPoint(true, 0);
    pen->setSmoothPenColor(2, 0);
    // The chosen index 2 no longer exists once the list has a single colour, which is then the one
    // returned.
    pen->setPenColorArray({{7, 8, 9}});
    EXPECT_EQ(pen->getNextSmoothPenColor(), Rgb(7, 8, 9));
}

TEST_F(Canvas, RandomRotationsAndSizesStayInTheirRanges) {
    pen->setRandomPenRotate(true, 2);
    pen->setRandomPenSize(2, 3);
    std::set<float> rotations, sizes;
    for (int i = 0; i < 100; ++i) {
        paint([&] { canvas->drawPoint({50, 50}); });
        rotations.insert(pen->getPenRotation());
        sizes.insert(pen->getPenSize());
    }
    // Rotations are whole numbers above -2 and up to 2. If the four are equally likely, a hundred
    // draws miss one about once in 10^12 runs.
    EXPECT_THAT(rotations, ElementsAre(-1, 0, 1, 2));
    EXPECT_NEAR(*sizes.begin(), 2.1, 0.1);
    EXPECT_NEAR(*sizes.rbegin(), 2.9, 0.1);
}

} // namespace
} // namespace kovra
