/*
 * Shows one frame of a texture as a node. The creators and `init...` functions with a picture lead
 * to `initWithFrame`, which stores the frame and resets the look, while the setters lead to
 * `setFrame`, which keeps it. On drawing, `material`, `picture` and `vertexColor` are worked out
 * afresh from the current state, so no change needs a separate update step.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace kovra {
namespace {

// No texture counts as premultiplied, which is also how `vertexColor` treats it.
BlendFunc blendFor(const Texture* texture) {
    return !texture || texture->isPremultiplied() ? BlendFunc::premultiplied() : BlendFunc::straight();
}

} // namespace

Sprite* Sprite::create() {
    return makeAndInit<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().load(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithFrame(SpriteFrame::of(TextureCache::instance().load(file), rect));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::whole(texture));
}

Sprite* Sprite::createWithFrame(const SpriteFrame& frame) {
    auto* sprite = make<Sprite>();
    return sprite->initWithFrame(frame) ? sprite : nullptr;
}

bool Sprite::init() {
    frame_ = {};
    resetLook();
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::instance().load(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithFrame(SpriteFrame::of(TextureCache::instance().load(file), rect));
}

bool Sprite::initWithTexture(Texture* texture) {
    return initWithFrame(SpriteFrame::whole(texture));
}

bool Sprite::initWithFrameName(const std::string& name) {
    const SpriteFrame* frame = SpriteFrameCache::instance().find(name);
    if (!frame) reportMissing("sprite frame", name, "on no sheet");
    return frame && initWithFrame(*frame);
}

bool Sprite::initWithFrame(const SpriteFrame& frame) {
    // Tested before anything is touched, so a failed call leaves the sprite as it was.
    if (!frame.texture) return false;
    frame_ = frame;
    resetLook();
    return true;
}

void Sprite::resetLook() {
    setAnchor({0.5f, 0.5f});
    setColor(Rgb::white());
    setOpacity(255);
    flippedX_ = flippedY_ = false;
    // Not the overrides: a subclass that passes these on may not have built their receiver yet.
    Drawable::setBlendFunc(blendFor(texture()));
    Node::setContentSize(frame_.size);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    if (!frame.texture) return;
    // The blend follows the new texture if it still is the one that the old texture called for; a
    // blend chosen by the caller stays. The test must come before `frame_` changes.
    if (blendFunc() == blendFor(texture())) Drawable::setBlendFunc(blendFor(frame.texture));
    frame_ = frame;
    setContentSize(frame_.size);
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::whole(texture));
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::instance().load(file));
}

Material Sprite::material() const {
    return {texture(), blendFunc(), shaderState(), globalZ()};
}

Picture Sprite::picture() const {
    // Puts a trimmed part back where it was in the full picture. A 20 by 10 part of a 32 by 32
    // picture with offset (2, -1) starts at (8, 10); flipped in x, it starts at (4, 10).
    const Vec2 offset = frame_.offset * Vec2(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1);
    const Size size = frame_.rect.size();
    return {frame_.rect, {frame_.size.center() - size.center() + offset, size}, flippedX_, flippedY_};
}

Rgba Sprite::vertexColor() const {
    if (texture() && !texture()->isPremultiplied()) return {displayedColor(), displayedOpacity()};
    return premultiply(displayedColor(), displayedOpacity());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture() || !renderer.isDrawing()) return;
    const Picture upright = picture();
    if (!frame_.rotated) return renderer.drawPicture(material(), upright, vertexColor(), toWorld);

    const Rect& target = upright.target;
    const Size onSheet(target.height, target.width);
    // The part lies on its side, so it is drawn with width and height swapped and then turned a
    // quarter counterclockwise. Point (x, y) goes to (maxX - y, target.y + x), which puts the
    // origin at the lower right corner.
    const Affine turnBack({0, 1, 0}, {-1, 0, 0}, {target.maxX(), target.y, 1});
    // The flips trade places because the sheet's x axis becomes the node's vertical one.
    renderer.drawPicture(material(), {{frame_.rect.origin(), onSheet}, {{}, onSheet}, flippedY_, flippedX_},
                         vertexColor(), toWorld * turnBack);
}

} // namespace kovra
