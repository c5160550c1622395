/*
 * Shows a picture that can be swapped, loaded in the background or replaced by a placeholder while
 * its name is kept. remember() notes the name and whether it counts as loaded, and raises a number
 * by which a late background load finds out that it is no longer wanted. loadSpriteTexture() leads
 * to loadRememberedFile(), which chooses between sheet frame, background and immediate loading.
 * These routes swap the picture inside keepingLook(), which puts anchor, opacity, colour and flips
 * back.
 */
#include "framework/nodes/HXSprite.h"

#include "engine/render/TextureCache.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

HXSprite* HXSprite::create() {
    return makeAndInit<HXSprite>();
}

HXSprite* HXSprite::create(const std::string& file, bool premultiplied) {
    auto* sprite = make<HXSprite>();
    return sprite->initWithFile(file, premultiplied) ? sprite : nullptr;
}

HXSprite* HXSprite::createWithTexture(Texture* texture, const std::string& name) {
    auto* sprite = make<HXSprite>();
    sprite->setSpriteFileName(name);
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

HXSprite* HXSprite::createWithSpriteFrame(const SpriteFrame* frame) {
    auto* sprite = make<HXSprite>();
    return frame && sprite->initWithSpriteFrame(*frame) ? sprite : nullptr;
}

HXSprite* HXSprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = make<HXSprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

HXSprite* HXSprite::createWithSpriteFrame() {
    HXSprite* sprite = create();
    // From now on the remembered name is looked up as a sprite frame, not as a file.
    sprite->usesSpriteFrames_ = true;
    return sprite;
}

HXSprite* HXSprite::spriteWithoutLoad(const std::string& file) {
    HXSprite* sprite = create();
    sprite->setSpriteFileName(file);
    // Puts the placeholder up and leaves the sprite marked as not loaded, so that a later
    // loadSpriteTexture() fetches the file.
    sprite->loadLazySpriteTexture();
    return sprite;
}

HXSprite::HXSprite() {
    setCascadesOpacity(true);
    setCascadesColor(true);
}

void HXSprite::remember(std::string file, bool loaded) {
    spriteFileName_ = std::move(file);
    spriteLoaded_ = loaded;
    // Goes up even when the name stays the same. If it stands at 3, loading one file raises it to
    // 5 and loading another to 7, so the first load comes back with 5 and is ignored.
    ++pictureNumber_;
}

bool HXSprite::initWithFile(const std::string& file, bool premultiplied) {
    // Has to exist before the load below, and lasts until the method returns.
    const TextureCache::PremultiplyScope alpha(premultiplied);
    remember(file, true);
    return Sprite::initWithFile(file);
}

bool HXSprite::initWithFile(const std::string& file, const Rect& rect, bool premultiplied) {
    const TextureCache::PremultiplyScope alpha(premultiplied);
    remember(file, true);
    return Sprite::initWithFile(file, rect);
}

// The frame that the engine finds is passed on as a copy, so the second step does not read the
// sprite's own frame while replacing it. That step also marks the sprite as loaded and as using
// frames.
bool HXSprite::initWithSpriteFrameName(const std::string& name) {
    setSpriteFileName(name);
    // The engine's look-up reports a name that is on no sheet.
    return initWithFrameName(name) && initWithSpriteFrame(SpriteFrame(frame()));
}

bool HXSprite::initWithSpriteFrame(const SpriteFrame& frame) {
    remember(spriteFileName_, true);
    usesSpriteFrames_ = true;
    return initWithFrame(frame);
}

void HXSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiplied) {
    // A background load turns premultiplying on here, whatever the caller passed.
    const TextureCache::PremultiplyScope alpha(premultiplied || async);
    // Marked as not loaded, or the call below would return at once; so even the same file is
    // loaded again.
    remember(file, false);
    loadSpriteTexture(async);
}

void HXSprite::loadSpriteTexture(bool async) {
    if (spriteLoaded_) return;
    // Marked as loaded before the work is done, so a second call during a background load does not
    // start another.
    remember(spriteFileName_, true);
    loadRememberedFile(async);
}

void HXSprite::loadRememberedFile(bool async) {
    // A sprite frame is set at once, even when async is asked for.
    if (usesSpriteFrames_) return keepingLook([this] { initWithSpriteFrameName(spriteFileName_); });
    if (async) return loadInBackground();
    asyncLoadCallback(TextureCache::instance().load(spriteFileName_));
}

void HXSprite::loadInBackground() {
    // The callbacks hold this reference, so the sprite stays alive until the load is over, even if
    // it has left the scene.
    const Ref<HXSprite> self = this;
    const auto onLoaded = [self, number = pictureNumber_, shown = frame().texture](Texture* loaded) {
        // The texture on show also gives away a picture that was set through the engine's sprite.
        if (self->pictureNumber_ == number && self->texture() == shown.get()) self->asyncLoadCallback(loaded);
    };
    TextureCache::instance().loadAsync(spriteFileName_, onLoaded, [self] { self->asyncLoadFailCallback(); });
}

void HXSprite::asyncLoadCallback(Texture* texture) {
    // Without a texture the present picture stays.
    if (texture) keepingLook([&] { initWithTexture(texture); });
}

void HXSprite::keepingLook(const std::function<void()>& reinitialise) {
    const Vec2 oldAnchor = anchor();
    const int oldOpacity = opacity();
    const Rgb oldColor = color();
    const bool flippedX = isFlippedX();
    const bool flippedY = isFlippedY();
    // Whatever else the initialiser changes stays changed, so a further property that must survive
    // has to be saved above and restored below.
    reinitialise();
    setAnchor(oldAnchor);
    setOpacity(oldOpacity);
    setColor(oldColor);
    setFlippedX(flippedX);
    setFlippedY(flippedY);
}

void HXSprite::loadLazySpriteTexture() {
    // Calls the engine's version, as the class's own would remember the placeholder as the
    // sprite's picture.
    Sprite::initWithFile(placeholderFile);
    // Keeps the name for later and raises the number, so a background load still under way is
    // ignored when it arrives.
    remember(spriteFileName_, false);
}

void HXSprite::unloadSpriteTexture() {
    if (!spriteLoaded_) return;
    const Vec2 oldAnchor = anchor();
    loadLazySpriteTexture();
    setAnchor(oldAnchor);
}

void HXSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& text, bool async) {
    // With this suffix, text is a whole file name and not a part to be added.
    if (suffix.starts_with(wholeFileSuffix)) return loadSpriteTexture(text, async);
    loadIfDifferent(HXUtils::addFileSuffix(spriteFileName_, suffix, text), async);
}

void HXSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    // A whole file name cannot be undone by cutting off a suffix, so the normal file is loaded by
    // name.
    if (suffix.starts_with(wholeFileSuffix)) return loadSpriteTexture(normalFileName_, async);
    loadIfDifferent(HXUtils::removeFileSuffix(spriteFileName_, suffix), async);
}

void HXSprite::loadIfDifferent(const std::string& file, bool async) {
    // An unchanged name means that the picture is already the right one, or is still waiting to be
    // loaded.
    if (file != spriteFileName_) loadSpriteTexture(file, async);
}

void HXSprite::setEnabled(bool enabled, bool recursive) {
    HXBase::setEnabled(enabled, recursive);
    // Without a suffix, disabling changes the behaviour but not the picture.
    if (disabledSuffix_.empty()) return;
    if (enabled) return loadSpriteTextureRemoveSuffix(disabledSuffix_);
    loadSpriteTextureAddSuffix(disabledSuffix_, disabledFileName_);
}

HXSprite* HXSprite::clone(bool full, bool plainChildren) {
    HXSprite* copy = create();
    // A sprite without a texture has no picture to hand over.
    if (texture()) copy->initWithFrame(frame());
    // The loaded mark is copied too, so the copy of an unloaded sprite can still load its picture
    // later.
    copy->remember(spriteFileName_, spriteLoaded_);
    copy->usesSpriteFrames_ = usesSpriteFrames_;
    copyProperties(this, copy, full);
    copy->setOpacity(opacity());
    copy->setColor(color());
    copy->setBlendFunc(blendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());
    cloneChildrenInto(copy, full, plainChildren);
    return copy;
}

} // namespace kovra
