/*
 * Turns paths into evenly spaced stamps. Curves are sampled into short segments for _drawLine,
 * which decides where stamps fall, and _visitSprite gives each its colour, rotation and size and
 * draws it. lastPoint_ carries the spacing from one segment to the next. Drawing calls are
 * bracketed by beginDraw and endDraw, whose depth counter resets that point only at the outermost
 * level, so a continuous line, which holds one level open, runs on across calls.
 */
#include "framework/canvas/HXPen.h"

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "framework/canvas/HXCanvas.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

// Stands for the last point before anything is drawn. If a continuous line ends that way with auto
// rotation on, its closing stamp lands out here.
constexpr Vec2 nowhere{-99999, -99999};
// A canvas scaled to nothing sends touches absurdly far away.
constexpr float longestPath = 100'000;
constexpr int pointsPerCurveSample = 4;

float directionInDegrees(Vec2 from, Vec2 to) {
    return from == to ? 0 : HXUtils::twoPointDegreeNormal(to, from);
}

float tensionForCorner(float degrees) {
    constexpr float hairpin = 15, nearlyStraight = 135, full = 1 / 3.0f;
    // A tension of 0 puts both control points on the corner itself, which leaves it sharp.
    if (degrees <= hairpin) return 0;
    return degrees >= nearlyStraight ? full : (degrees - hairpin) / 90 * full;
}

bool isSamePoint(Vec2 a, Vec2 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(std::numeric_limits<float>::epsilon())));
}

} // namespace

HXPenSprite* HXPenSprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().load(file));
}

HXPenSprite* HXPenSprite::createWithTexture(Texture* texture) {
    auto* stamp = make<HXPenSprite>();
    return stamp->initWithTexture(texture) ? stamp : nullptr;
}

void HXPenSprite::draw(Renderer& renderer, const Affine& toWorld) {
    Sprite::draw(renderer, toWorld);
    // In this mode nextStamp() hands out the same sprite each time, so it is drawn before its next
    // change.
    if (!HXCanvas::isUseRenderQueueMode()) renderer.flush();
}

HXPen* HXPen::create(const std::string& file) {
    auto* pen = make<HXPen>();
    return pen->initWithFile(file) ? pen : nullptr;
}

bool HXPen::initWithFile(const std::string& file) {
    HXPenSprite* stamp = HXPenSprite::create(file);
    if (!stamp) return false;
    // baseStamp() reads the front unchecked, so the getters and the drawing calls rely on this
    // having been set.
    stamps_ = {stamp};
    imageFile_ = file;
    setAnchor({0.5f, 0.5f});
    return true;
}

HXPen* HXPen::clone() const {
    HXPen* copy = create(imageFile_);
    if (!copy) return nullptr;
    copy->setPenSize(getPenSize());
    // Has to come after setPenSize(), which sets both limits to one size.
    copy->setRandomPenSize(minimumSize_, maximumSize_);
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenRotate(getPenRotation());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(drawStep_);
    return copy;
}

void HXPen::setPenSize(float size) {
    minimumSize_ = maximumSize_ = size;
    for (HXPenSprite* stamp : stamps_) stamp->setScale(size);
}

void HXPen::setRandomPenSize(float minimum, float maximum) {
    minimumSize_ = minimum;
    maximumSize_ = maximum;
    // With equal limits _visitSprite() leaves the scale alone, so the stamps must receive it here.
    if (minimum == maximum) setPenSize(minimum);
}

float HXPen::getPenTextureSize() const {
    const Size size = baseStamp().contentSize();
    return std::max(size.width, size.height) * baseStamp().scale();
}

void HXPen::setDrawStep(int step) {
    if (step > 0) drawStep_ = step;
}

void HXPen::setPenOpacity(int opacity) {
    for (HXPenSprite* stamp : stamps_) stamp->setOpacity(opacity);
}

void HXPen::setPenBlendMode(BlendFunc blend) {
    for (HXPenSprite* stamp : stamps_) stamp->setBlendFunc(blend);
}

void HXPen::setPenEraserMode(bool erases) {
    setPenBlendMode(erases ? BlendFunc::erase() : BlendFunc::premultiplied());
}

void HXPen::setPenRotate(float degrees) {
    for (HXPenSprite* stamp : stamps_) stamp->setRotation(degrees);
}

void HXPen::setRandomPenRotate(bool on, int range) {
    randomRotation_ = on;
    rotationRange_ = range;
}

void HXPen::beginDrawContinuousLine() {
    continuous_ = true;
    autoRotatePending_ = autoRotate_;
    // From 0, the next call is the outermost step and resets the last point. It then holds the
    // depth at 1, so the draw calls inside the line do not reset it again.
    stepDepth_ = 0;
    beginDrawStep();
}

void HXPen::endDrawContinuousLine() {
    if (!continuous_) return;
    // Still pending when no segment got as far as a stamp, as with a tap. The line then gets its
    // one stamp here, turned in an arbitrary direction.
    if (std::exchange(autoRotatePending_, false)) {
        beginDraw();
        const Vec2 anyDirection{HXUtils::randomInt(10), HXUtils::randomInt(10)};
        _visitSprite(lastPoint_, lastPoint_, lastPoint_ + anyDirection);
        endDraw();
    }
    // Cleared only after the closing stamp, because beginDraw() and endDraw() open and close the
    // line render only while it is set.
    continuous_ = false;
    endDrawStep();
}

void HXPen::beginDraw() {
    if (lineRender_ && continuous_) HXCanvas::beginRender(*lineRender_);
    beginDrawStep();
}

void HXPen::endDraw() {
    if (lineRender_ && continuous_) HXCanvas::endRender(*lineRender_);
    endDrawStep();
}

void HXPen::beginDrawStep() {
    // The depth also rises on nested calls, so each begin needs its own end, or later lines would
    // go on from an old point.
    if (stepDepth_++ > 0) return;
    lastPoint_ = nowhere;
    firstPointPending_ = true;
}

void HXPen::drawLine(Vec2 from, Vec2 to) {
    beginDraw();
    _drawLine(from, to);
    endDraw();
}

void HXPen::drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    beginDraw();
    _drawBezier(p0, c1, c2, p3);
    endDraw();
}

void HXPen::drawQuadraticBezier(Vec2 p0, Vec2 c, Vec2 p2) {
    beginDraw();
    _drawQuadraticBezier(p0, c, p2);
    endDraw();
}

void HXPen::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
    if (points.empty()) return;
    if (points.size() < 3) return drawLine(points.front(), points.back());

    const size_t last = points.size() - 1;
    const bool closed = isSamePoint(points.front(), points.back());
    // Index last stands for the same corner as 0 on a closed curve: with 5 points, controlsAt(4)
    // takes point 0 with neighbours 3 and 1. An open curve never asks for its two ends, which have
    // only one neighbour.
    const auto controlsAt = [&](size_t i) {
        i %= last;
        return computeControlPoint(points[i > 0 ? i - 1 : last - 1], points[i], points[i + 1], tension);
    };
    // The parts go through the virtual draw calls, so a subclass that overrides those takes part
    // in smooth lines too.
    for (size_t i = 0; i < last; ++i) {
        if (!closed && i == 0)
            drawQuadraticBezier(points[0], controlsAt(1).incoming, points[1]);
        else if (!closed && i + 1 == last)
            drawQuadraticBezier(points[i], controlsAt(i).outgoing, points[last]);
        else
            drawBezier(points[i], controlsAt(i).outgoing, controlsAt(i + 1).incoming, points[i + 1]);
    }
}

// Both control points lie on a parallel to the line from previous to next, so the curve passes the
// point without a kink, and the tension is split by the two distances. For 0, 3 and 9 on one axis
// and a tension of 0.3, the incoming point is 2.1 and the outgoing one 4.8.
HXPen::ControlPoints HXPen::computeControlPoint(Vec2 previous, Vec2 point, Vec2 next, float tension) {
    const float before = glm::distance(point, previous);
    const float after = glm::distance(next, point);
    // All three points coincide, and the shares below would divide by zero.
    if (before + after == 0) return {point, point};
    if (tension == 0)
        tension = tensionForCorner(
            HXUtils::subDegree(directionInDegrees(point, previous), directionInDegrees(point, next)));
    const float incomingShare = tension * before / (before + after);
    return {point + (previous - next) * incomingShare, point - (previous - next) * (tension - incomingShare)};
}

bool HXPen::_drawLine(Vec2 from, Vec2 to) {
    // Only the first segment uses from; later ones start at the last stamp. With a step of 10, a
    // first segment from 0 to 25 stamps 0, 10 and 20, and a following one to 35 stamps 30.
    if (firstPointPending_) lastPoint_ = from;
    const Vec2 start = lastPoint_;
    const float distance = glm::distance(start, to);
    // lastPoint_ stays put, so short segments are not lost: the next call measures from the same
    // stamp.
    if (distance < drawStep_ && !firstPointPending_) return false;

    // Either the first segment is shorter than a step or the end is too far away to walk to, so
    // there is at most one stamp, at the end. The negated test also catches a distance that is not
    // a number.
    if (distance < drawStep_ || !(distance < longestPath)) {
        if (!autoRotate_) _visitSprite(to, to, to);
        lastPoint_ = to;
    } else {
        // The last stamp, not the end, is where the next segment starts, which keeps the spacing even.
        for (float along = firstPointPending_ && !autoRotate_ ? 0 : drawStep_; along <= distance;
             along += drawStep_) {
            const Vec2 point = start + (to - start) * along / distance;
            // In a continuous line the first auto-rotated stamp waits until a direction is known,
            // and is then made up for at the start.
            if (std::exchange(autoRotatePending_, false)) _visitSprite(start, start, point);
            _visitSprite(point, lastPoint_, point);
            lastPoint_ = point;
        }
    }
    firstPointPending_ = false;
    return true;
}

void HXPen::_drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    // The way along the control points is never shorter than the curve, so this errs towards more
    // samples.
    const float length = glm::distance(p0, c1) + glm::distance(c1, c2) + glm::distance(c2, p3);
    // A length of 100 gives 25 samples. With none, for a tiny or overlong curve, the line goes
    // straight to p3.
    const int samples = length < longestPath ? static_cast<int>(length) / pointsPerCurveSample : 0;
    Vec2 from = p0;
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / samples;
        const float u = 1 - t;
        const Vec2 point = u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
        if (_drawLine(from, point)) from = point;
    }
    _drawLine(from, p3);
}

void HXPen::_drawQuadraticBezier(Vec2 p0, Vec2 c, Vec2 p2) {
    // Gives the cubic curve of the same shape: p0 (0, 0), c (3, 3) and p2 (6, 0) lead to the
    // control points (2, 2) and (4, 2).
    const Vec2 c1 = p0 + (c - p0) * (2 / 3.0f);
    _drawBezier(p0, c1, c1 + (p2 - p0) / 3.0f, p2);
}

HXPenSprite* HXPen::nextStamp() {
    // Refers to the sprite and not to its slot, so it stays valid when emplace_back() moves the
    // vector.
    const HXPenSprite& base = baseStamp();
    if (!HXCanvas::isUseRenderQueueMode()) return stamps_.front();
    // Queued drawing takes a separate sprite for each stamp. The index starts at -1, so the base
    // stamp comes first, and the pool grows only once all its sprites are in use.
    if (++batchIndex_ < std::ssize(stamps_)) return stamps_[batchIndex_];
    HXPenSprite* stamp = stamps_.emplace_back(HXPenSprite::createWithTexture(base.texture()));
    stamp->setScale(base.scale());
    stamp->setOpacity(base.opacity());
    stamp->setColor(base.color());
    stamp->setRotation(base.rotation());
    stamp->setBlendFunc(base.blendFunc());
    return stamp;
}

void HXPen::_visitSprite(Vec2 position, Vec2 previous, Vec2 next) {
    HXPenSprite* stamp = nextStamp();
    stamp->setPosition(position);
    if (randomColors_)
        stamp->setColor(getPenRandomColor());
    else if (smoothColors_)
        stamp->setColor(getNextSmoothPenColor());
    if (randomRotation_)
        stamp->setRotation(rotationRange_ - HXUtils::randomInt(2 * rotationRange_));
    else if (autoRotate_)
        stamp->setRotation(-directionInDegrees(previous, next));
    if (minimumSize_ != maximumSize_) stamp->setScale(randomFloat(minimumSize_, maximumSize_));
    // Visited directly with an identity transform, so the pen's own position and scale do not
    // affect the stamps.
    stamp->visit(Renderer::instance(), Affine(1));
}

} // namespace kovra
