/*
 * Builds and replaces the textures that a canvas paints on, and copies pictures between them. A
 * size change is the centre of it: setCanvasSize stores the new size, recreateRender carries the
 * old picture into a new texture, and the stroke and pen layers are remade to match. New textures
 * take their size from the width and height fields, so these must be set first. Cloning goes the
 * same way, through create, and then copies the picture, pen and settings.
 */
#include "framework/canvas/HXCanvas.h"

#include "engine/base/Log.h"
#include "engine/files/Numbers.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

// The stroke layer lies just above the picture, so an unfinished stroke shows over it before it is
// merged. The pen is on top of all layers.
enum ZOrder { pictureZ = 0, strokeZ = 10, outerPenZ = 98, innerPenZ = 99, penZ = 100 };

// Rounds to the nearest step after clamping: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut
// to 255.
int toByte(float channel) {
    return truncateToInt(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

void drop(Ref<RenderTexture>& render) {
    if (render) render->removeFromParent();
    render = nullptr;
}

} // namespace

// The render texture is the proof of success, because setCanvasSize returns nothing. A width of
// 0.9 is cut to 0 and refused, no texture is made, and the result is null.
HXCanvas* HXCanvas::create(float width, float height) {
    HXCanvas* canvas = makeAndInit<HXCanvas>();
    if (canvas) canvas->setCanvasSize(truncateToInt(width), truncateToInt(height));
    return canvas && canvas->render_ ? canvas : nullptr;
}

bool HXCanvas::init() {
    if (!HXLayer::init()) return false;
    HXUtils::randomize();
    return true;
}

// The undo setting and its maximum are handed on, but no undo images. Callbacks are copied just
// for a full clone. The offset of the copy is marked as canvas space whatever the original used.
HXCanvas* HXCanvas::clone(bool full, bool plainChildren) {
    HXCanvas* copy = create(width_, height_);
    if (!copy) return nullptr;
    copy->setIgnoresAnchorForPosition(ignoresAnchorForPosition());
    copyProperties(this, copy, full);
    cloneTo(copy);
    copy->touchDraw_ = touchDraw_;
    copy->touchDraw_.offsetInCanvasSpace = true;
    copy->setEnableUndo(isEnableUndo(), maxUndoCount_);
    if (full) copy->callbacks_ = callbacks_;
    cloneSubNodes(this, copy, full, plainChildren);
    return copy;
}

// The target keeps its own size, and is cleared first because copyInto paints over what is there.
// Without the test for itself, a canvas would wipe its picture before copying it.
void HXCanvas::cloneTo(HXCanvas* target) {
    if (!target || target == this) return;
    target->render_->clear();
    copyInto(*target->render_, render_->texture());
    target->setPen(pen_ ? pen_->clone() : nullptr);
}

// The old pen leaves the node tree before the new one joins. Setting the same pen again must
// return early, or it would be removed and added anew.
void HXCanvas::setPen(HXPen* pen) {
    if (pen == pen_) return;
    if (pen_) pen_->removeFromParent();
    pen_ = pen;
    if (pen) addChild(pen, penZ);
}

// The mode has to be set before the texture is opened. endRender resets it after closing, so later
// painting by copyInto or drawSprite does not inherit it.
void HXCanvas::beginRender(RenderTexture& render) {
    render.setImmediate(!s_useRenderQueueMode);
    render.begin();
}

void HXCanvas::endRender(RenderTexture& render) {
    render.end();
    render.setImmediate(false);
}

void HXCanvas::copyInto(RenderTexture& target, Texture* source, bool flip) {
    Sprite* sprite = Sprite::createWithTexture(source);
    sprite->setFlippedY(flip);
    sprite->setAnchor({0, 0});
    // Both centres are floored so that the offset is whole pixels and nothing is blurred. A source
    // 51 wide in a target 100 wide goes to 50 - 25 = 25, not 24.5. A larger source gets a negative
    // offset and is cut at both sides.
    sprite->setPosition(glm::floor(target.texture()->size().center()) - glm::floor(source->size().center()));
    target.begin();
    target.paint(sprite);
    target.end();
}

// A refused or unchanged size touches nothing. Otherwise the touch area is reset to the whole
// canvas, so a customized rectangle must be set again afterwards. The pen layers are remade just
// if they were in use.
void HXCanvas::setCanvasSize(int width, int height) {
    if (width < 1 || height < 1) return logError("a canvas cannot be {} x {} pixels", width, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    touchDraw_.area = {0, 0, width, height};
    setContentSize({width, height});
    recreateRender(true);
    if (outerPenRender_) recreatePenRender();
    if (isUndoAble()) clearUndo(true);
}

RenderTexture* HXCanvas::_createRender() const {
    RenderTexture* render = RenderTexture::create(width_, height_);
    if (!render) return nullptr;
    render->setAnchor({0.5f, 0.5f});
    render->setPosition(Vec2(width_ / 2, height_ / 2));
    return render;
}

RenderTexture* HXCanvas::addHiddenRender(int z) {
    RenderTexture* render = _createRender();
    render->setVisible(false);
    addChild(render, z);
    return render;
}

// The new texture is made first, so a failure leaves the old picture in place. The copy must come
// before the drop, which gives up the old texture. On the first call there is no picture to carry
// over.
void HXCanvas::recreateRender(bool flip) {
    RenderTexture* fresh = _createRender();
    if (!fresh) return;
    if (render_) copyInto(*fresh, render_->texture(), flip);
    drop(render_);
    render_ = fresh;
    addChild(fresh, pictureZ);
    recreateTempRender();
}

void HXCanvas::createTempRender() {
    if (!strokeRender_) strokeRender_ = addHiddenRender(strokeZ);
}

void HXCanvas::recreateTempRender() {
    drop(strokeRender_);
    createTempRender();
}

// Both pen layers are made and dropped together, so testing the outer one is enough.
void HXCanvas::createPenRender() {
    if (outerPenRender_) return;
    outerPenRender_ = addHiddenRender(outerPenZ);
    innerPenRender_ = addHiddenRender(innerPenZ);
}

void HXCanvas::recreatePenRender() {
    drop(outerPenRender_);
    drop(innerPenRender_);
    createPenRender();
}

void HXCanvas::clear(float r, float g, float b, float a) {
    render_->clear({toByte(r), toByte(g), toByte(b), toByte(a)});
}

void HXCanvas::clearWithRandomColor() {
    if (!randomColors_.empty())
        return render_->clear(randomColors_[HXUtils::randomInt(std::ssize(randomColors_))]);
    render_->clear(Rgb{HXUtils::randomInt(256), HXUtils::randomInt(256), HXUtils::randomInt(256)});
}

// Paints straight into the picture, without a pen and without pushing an undo image. The sprite
// keeps the new position.
void HXCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    if (!sprite) return;
    sprite->setPosition(position);
    render_->begin();
    render_->paint(sprite);
    render_->end();
}

} // namespace kovra
