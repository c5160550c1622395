/*
 * Turns touches into strokes and reduces a finger's path to the points that matter for smoothing.
 * A touch goes from the listener methods, which check the flags and area, to doTouchBegan,
 * doTouchMoved and doTouchEnded, which a scene can also call directly. These convert the position
 * to a canvas point and draw from lastPoint_ to it. With smoothing on they also gather
 * touchPoints_, from which computeBezierCurveKeyPoint makes the corners for the final curve.
 */
#include "framework/canvas/HXCanvas.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

constexpr float shortestSmoothMove = 5;
// A stroke has turned once it has strayed by more than this many degrees over more than this length.
constexpr float smallestTurn = 5;
constexpr float shortestTurn = 10;

// Strictly between the two, the earliest of equals; `last` when none lies between them.
size_t sharpestCorner(const std::vector<Vec2>& points, size_t first, size_t last) {
    size_t sharpest = last;
    float smallestAngle = 360;
    for (size_t i = first + 1; i < last; ++i) {
        // Compares the directions between this point and its two neighbours. A straight run gives
        // 180 degrees and a right-angled corner 90, so the smallest angle is the sharpest turn.
        const float angle = HXUtils::subDegree(HXUtils::twoPointDegreeNormal(points[i - 1], points[i]),
                                               HXUtils::twoPointDegreeNormal(points[i + 1], points[i]));
        if (angle >= smallestAngle) continue;
        smallestAngle = angle;
        sharpest = i;
    }
    return sharpest;
}

} // namespace

// Compares the direction back to an anchor with the one first seen after it. For (0,0), (10,0),
// (20,0), (20,10), (20,20) the direction is off by about 27 degrees at (20,10), after a length of
// 30, so the corner (20,0) is kept. The result is (0,0), (20,0), (20,20). The two vectors must be
// different ones, since the output is overwritten while the input is still read.
void HXCanvas::computeBezierCurveKeyPoint(const std::vector<Vec2>& points, std::vector<Vec2>& keyPoints) {
    if (points.size() < 3) {
        keyPoints = points;
        return;
    }
    keyPoints = {points.front()};
    size_t anchor = 0;
    float length = 0;
    float firstAngle = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        length += glm::distance(points[i - 1], points[i]);
        const float angle = HXUtils::twoPointDegreeNormal(points[i], points[anchor]);
        if (i == anchor + 1) firstAngle = angle;
        if (HXUtils::subDegree(angle, firstAngle) <= smallestTurn || length <= shortestTurn) continue;
        keyPoints.push_back(points[sharpestCorner(points, anchor + 1, i)]);
        // The search goes on from where the turn was noticed, not from the corner itself, with
        // length and first direction taken anew.
        anchor = i;
        length = 0;
    }
    keyPoints.push_back(points.back());
}

void HXCanvas::setTouchDrawEnabled(bool enabled, bool temporaryOnly, bool smooth, bool ignoreMoves) {
    touchDraw_.enabled = enabled;
    touchDraw_.temporaryOnly = temporaryOnly;
    touchDraw_.smooth = smooth;
    touchDraw_.ignoreMoves = ignoreMoves;
}

void HXCanvas::setTouchDrawOffset(Vec2 offset, bool inCanvasSpace) {
    touchDraw_.offset = offset;
    touchDraw_.offsetInCanvasSpace = inCanvasSpace;
}

// An offset in world space is added before the conversion, so the canvas's own transform applies
// to it too. The flip comes last and includes the offset: at height 100 a y of 30 becomes 70.
Vec2 HXCanvas::canvasPoint(const Touch& touch) const {
    const Vec2 offset = touchDraw_.offset;
    const Vec2 point =
        touchDraw_.offsetInCanvasSpace ? toNode(touch.location) + offset : toNode(touch.location + offset);
    return {point.x, touchDraw_.flipY ? height_ - point.y : point.y};
}

// Takes a copy, because a callback may replace itself.
void HXCanvas::tell(DrawCallback callback, const Touch& touch) {
    if (callback) callback(this, touch);
}

// The point is worked out before the began callback, so changes made there do not move it. That
// callback may also remove the pen, hence the second test, or release the canvas, which the local
// reference keeps alive. The undo image must be pushed before the first mark is drawn. Drawing a
// point lets a mere tap leave a mark.
void HXCanvas::doTouchBegan(const Touch& touch) {
    if (!pen_) return;
    const Ref<HXCanvas> alive = this;
    drawing_ = true;
    const Vec2 point = canvasPoint(touch);
    tell(callbacks_.began, touch);
    pushUndo();
    lastPoint_ = point;
    if (touchDraw_.smooth && pen_) {
        touchPoints_ = {point};
        smoothPoints_.clear();
        pen_->backupPenColor();
    }
    beginContinuousLine(true);
    beginDraw();
    drawPoint(point);
    endDraw();
    tell(callbacks_.beganAfter, touch);
}

void HXCanvas::doTouchMoved(const Touch& touch) {
    if (!pen_ || touchDraw_.ignoreMoves) return;
    const Vec2 point = canvasPoint(touch);
    if (touchDraw_.smooth) {
        // lastPoint_ stays put when a move is skipped, so slow movement adds up: two steps of 3 in
        // one direction are measured as 3, then 6, and the second is drawn.
        if (glm::distance(point, lastPoint_) < shortestSmoothMove) return;
        touchPoints_.push_back(point);
    }
    beginDraw();
    drawLine(lastPoint_, point);
    endDraw();
    lastPoint_ = point;
    tell(callbacks_.drawing, touch);
}

// The end callback runs after any merging, so it finds the finished stroke in the picture, and
// isTouchDrawing still answers true during it.
void HXCanvas::doTouchEnded(const Touch& touch) {
    const Ref<HXCanvas> alive = this;
    if (pen_) {
        endContinuousLine(true);
        tell(callbacks_.end, touch);
    }
    drawing_ = false;
}

void HXCanvas::onEnter() {
    HXLayer::onEnter();
    addTouchEventListener(true, false);
}

// A stroke cut off this way is finished without calling the end callback. Clearing drawing_ lets
// the canvas accept touches when it enters again.
void HXCanvas::onExit() {
    // The end of a held touch will not reach a canvas that has left.
    if (drawing_ && touchDraw_.enabled) endContinuousLine(true);
    drawing_ = false;
    removeTouchEventListener();
    HXLayer::onExit();
}

// While one stroke is under way a second finger is refused. The area is tested against the canvas
// point, with offset and flip applied, not against the finger itself.
bool HXCanvas::touchBegan(const Touch& touch) {
    if (!touchDraw_.enabled || !isEnabled() || drawing_) return false;
    if (!touchDraw_.outside && !touchDraw_.area.contains(canvasPoint(touch))) return false;
    HXLayer::touchBegan(touch);
    doTouchBegan(touch);
    return true;
}

void HXCanvas::touchMoved(const Touch& touch) {
    if (!touchDraw_.enabled) return;
    HXLayer::touchMoved(touch);
    doTouchMoved(touch);
}

// Still finishes a stroke if touch drawing was disabled while it was under way; touchMoved adds
// nothing to it by then.
void HXCanvas::touchEnded(const Touch& touch) {
    if (!touchDraw_.enabled && !drawing_) return;
    HXLayer::touchEnded(touch);
    doTouchEnded(touch);
}

void HXCanvas::touchCancelled(const Touch& touch) {
    HXLayer::touchCancelled(touch);
    if (drawing_) doTouchEnded(touch);
}

} // namespace kovra
