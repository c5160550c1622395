/*
 * Drives two fingers over a single layer to check zooming, twisting and the moving anchor,
 * including how a pinch excludes clicks and drags. Most tests go through pinch, which holds the
 * first finger at the layer's centre while the second walks a list of offsets; the others place
 * the fingers themselves to control the order of events.
 */
#include "TouchTest.h"

namespace kovra {
namespace {

class Pinch : public TouchTest {
protected:
    // The second finger lands at the first offset from the first finger, then visits each one.
    void pinch(const std::vector<Vec2>& offsets) {
        down(home);
        // Landing at nine tenths makes the first offset a real move, which sets the starting
        // distance and angle but does not yet change the node.
        down(home + offsets.front() * 0.9f, 1);
        for (Vec2 offset : offsets) move(home + offset, 1);
        up(1);
        up();
    }

    const Vec2 home{300, 300};
    HXLayer* node = square(scene(), home);
};

TEST_F(Pinch, ZoomsFromTheSecondMoveWithinTheLimitsAndKeepsAMirror) {
    const float quarter = windowSize().width / 4;
    node->setZoomAble(true);
    node->setOnClick(note("click"));
    node->setScale(-1, 1);
    pinch({{100, 0}});
    EXPECT_EQ(node->scaleY(), 1);
    // Widening by a quarter of the window takes the size from 1 to 1.5. The sign of the mirrored x
    // scale is kept apart from its size.
    pinch({{100, 0}, {100 + quarter, 0}});
    EXPECT_THAT(Vec2(node->scaleX(), node->scaleY()), IsAt(-1.5f, 1.5f));
    pinch({{100, 0}, {100 + quarter, 0}});
    EXPECT_THAT(Vec2(node->scaleX(), node->scaleY()), IsAt(-2, 2));
    pinch({{700, 0}, {100, 0}});
    EXPECT_THAT(Vec2(node->scaleX(), node->scaleY()), IsAt(-0.5f, 0.5f));
    EXPECT_EQ(heard(), "");
}

TEST_F(Pinch, AHeldTouchGetsOnePinchAndDoesNotDragDuringIt) {
    node->setZoomAble(true);
    node->setMoveAble(true);
    down(home);
    down({400, 300}, 1);
    // Twenty points would be a drag for one finger, but not during a pinch.
    move({280, 300});
    up(1);
    EXPECT_EQ(node->position(), home);
    // The first finger never left, so this second pinch is ignored although the distance grows by
    // 200.
    down({400, 300}, 1);
    move({500, 300}, 1);
    move({700, 300}, 1);
    EXPECT_EQ(node->scale(), 1);
}

TEST_F(Pinch, TwistsThroughLevelUprightAndCoincidingFingers) {
    node->setRotateAble(true);
    // Rotation counts clockwise and wraps into 0 to 360. From (-100, 100) to (-100, 0) is 45
    // degrees anticlockwise, hence 315. In the last row the fingers meet, which gives no
    // direction, so the turn is measured from (0, 100) to (100, 100).
    const std::pair<std::vector<Vec2>, float> twists[] = {
        {{{-90, 90}, {-100, 100}, {-100, 0}}, 315},
        {{{-90, -90}, {-100, -100}, {0, -100}}, 315},
        {{{90, 0}, {100, 0}, {100, -100}}, 45},
        {{{0, 90}, {0, 100}, {0, 0}, {100, 100}}, 45},
    };
    for (const auto& [offsets, rotation] : twists) {
        node->setRotation(0);
        pinch(offsets);
        EXPECT_NEAR(node->rotation(), rotation, 0.01f);
    }
}

TEST_F(Pinch, TheAnchorMovesBetweenTheFingersWithoutAJump) {
    node->setZoomAble(true, true);
    node->setScale(2);
    const Rect before = node->worldBox();
    down(home);
    down(home + Vec2(100, 0), 1);
    // The midpoint lies 50 to the right of the centre, a quarter of the doubled width, so 0.5
    // becomes 0.75. The position must shift along with it to keep the box still.
    EXPECT_THAT(node->anchor(), IsAt(0.75f, 0.5f));
    EXPECT_THAT(node->worldBox(), Covers(before));
    input().cancelTouches();

    // An empty size leaves no width to divide by, so the anchor must stay put. The world rectangle
    // keeps the node touchable.
    node->setContentSize({});
    node->setCustomizeTouchRect({0, 0, 999, 999}, false);
    pinch({{100, 0}});
    EXPECT_THAT(node->anchor(), IsAt(0.75f, 0.5f));
}

} // namespace
} // namespace kovra
