#include "framework/nodes/HXSpriteImageView.h"

#include "engine/render/TextureCache.h"

namespace kovra {

HXSpriteImageView* HXSpriteImageView::create() {
    return makeAndInit<HXSpriteImageView>();
}

HXSpriteImageView* HXSpriteImageView::create(const std::string& file, bool premultiplied) {
    auto* view = make<HXSpriteImageView>();
    return view->initWithFile(file, premultiplied) ? view : nullptr;
}

bool HXSpriteImageView::init() {
    if (!HXSprite::init()) return false;
    initScale9Sprite();
    setCascadesOpacity(true);
    setCascadesColor(true);
    return true;
}

bool HXSpriteImageView::initWithFile(const std::string& file, bool premultiplied) {
    if (!init()) return false;
    const TextureCache::PremultiplyScope alpha(premultiplied);
    scale9Sprite_->initWithFile(file);
    return loadTextureAfter(file);
}

bool HXSpriteImageView::initWithFile(const std::string& file, const Rect& rect, bool premultiplied) {
    if (!init()) return false;
    const TextureCache::PremultiplyScope alpha(premultiplied);
    scale9Sprite_->initWithFile(file, rect);
    return loadTextureAfter(file);
}

void HXSpriteImageView::initScale9Sprite() {
    if (scale9Sprite_) scale9Sprite_->removeFromParent();
    scale9Sprite_ = Scale9Sprite::create();
    scale9Sprite_->setAnchor({0, 0});
    scale9Sprite_->setScale9Enabled(scale9Enabled_);
    scale9Sprite_->setCapInsets(capInsets_);
    scale9Sprite_->setGray(isGrayEnabled());
    scale9Sprite_->setCascadesOpacity(true);
    scale9Sprite_->setCascadesColor(true);
    getProtectedNode()->addChild(scale9Sprite_);
}

void HXSpriteImageView::loadRememberedFile(bool) {
    initScale9Sprite();
    scale9Sprite_->initWithFile(getSpriteFileName());
    loadTextureAfter(getSpriteFileName());
}

bool HXSpriteImageView::loadTextureAfter(const std::string& file) {
    remember(file, true);
    takeSize(holdsKeptSize() ? keptSize_ : scale9Sprite_->contentSize());
    scale9Sprite_->setColor(Rgb::white());
    scale9Sprite_->setOpacity(255);
    return true;
}

void HXSpriteImageView::loadLazySpriteTexture() {
    scale9Sprite_->initWithFile(placeholderFile);
    takeSize(scale9Sprite_->contentSize());
    remember(getSpriteFileName(), false);
}

void HXSpriteImageView::setContentSize(Size size) {
    if (holdsKeptSize()) return refreshScale9Sprite();
    keptSize_ = size;
    takeSize(size);
}

void HXSpriteImageView::takeSize(Size size) {
    HXSprite::setContentSize(size);
    refreshScale9Sprite();
}

void HXSpriteImageView::refreshScale9Sprite() {
    if (!scale9Sprite_) return;
    // A new picture has centred the anchor.
    scale9Sprite_->setAnchor({0, 0});
    const Size image = scale9Sprite_->imageSize();
    scale9Sprite_->setContentSize(scale9Enabled_ ? contentSize() : image);
    if (scale9Enabled_) {
        scale9Sprite_->setScale(1);
    } else if (image.width != 0 && image.height != 0) {
        scale9Sprite_->setScale(contentSize().width / image.width, contentSize().height / image.height);
    }
}

void HXSpriteImageView::setScale9Enabled(bool enabled) {
    scale9Enabled_ = enabled;
    if (scale9Sprite_) scale9Sprite_->setScale9Enabled(enabled);
    refreshScale9Sprite();
}

void HXSpriteImageView::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    if (scale9Sprite_) scale9Sprite_->setCapInsets(insets);
}

void HXSpriteImageView::setBlendFunc(BlendFunc blend) {
    if (scale9Sprite_) scale9Sprite_->setBlendFunc(blend);
}

void HXSpriteImageView::setGrayEnabled(bool gray, bool recursive) {
    if (scale9Sprite_) scale9Sprite_->setGray(gray);
    HXBase::setGrayEnabled(gray, recursive);
}

HXSpriteImageView* HXSpriteImageView::clone(bool full, bool plainChildren) {
    const std::string& file = getSpriteFileName();
    HXSpriteImageView* copy = !file.empty() && isSpriteLoaded() ? create(file) : create();
    copy->remember(file, isSpriteLoaded());
    if (keptSize_ != Size()) copy->setContentSize(keptSize_);
    copy->keepContentSize(keepsContentSize_);
    copyProperties(this, copy, full);
    copy->setOpacity(opacity());
    copy->setColor(color());
    copy->setBlendFunc(scale9Sprite_->blendFunc());
    copy->setCapInsets(capInsets_);
    copy->setScale9Enabled(scale9Enabled_);
    cloneSubNodes(this, copy, full, plainChildren);
    return copy;
}

} // namespace kovra
