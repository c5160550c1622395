// A picture that fills its content size, either scaled whole or stretched with fixed corners. It always loads
// at once, and is made even when its picture is missing.
#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

class HXSpriteImageView : public HXSprite {
public:
    static HXSpriteImageView* create();
    static HXSpriteImageView* create(const std::string& file, bool premultiplied = true);

    bool init() override;
    bool initWithFile(const std::string& file, bool premultiplied = true) override;
    bool initWithFile(const std::string& file, const Rect& rect, bool premultiplied = true) override;
    void loadLazySpriteTexture() override;
    void asyncLoadCallback(Texture*) override {}
    virtual bool loadTextureAfter(const std::string& file);

    // What is really drawn; every load makes a new one.
    Scale9Sprite* getScale9Sprite() const { return scale9Sprite_; }
    void initScale9Sprite();
    void refreshScale9Sprite();
    bool isScale9Enabled() const { return scale9Enabled_; }
    void setScale9Enabled(bool enabled);
    const Rect& getCapInsets() const { return capInsets_; }
    void setCapInsets(const Rect& insets);

    // While on, the first size that was set holds against later sizes and later pictures.
    void keepContentSize(bool keep) { keepsContentSize_ = keep; }
    void setContentSize(Size size) override;
    void setBlendFunc(BlendFunc blend) override;
    void setGrayEnabled(bool gray, bool recursive = false) override;
    // A plain image view, whatever the subclass.
    HXSpriteImageView* clone(bool full = false, bool plainChildren = true) override;

protected:
    void loadRememberedFile(bool async) override;

private:
    bool holdsKeptSize() const { return keepsContentSize_ && keptSize_ != Size(); }
    // Without keeping it.
    void takeSize(Size size);

    Ref<Scale9Sprite> scale9Sprite_;
    bool scale9Enabled_ = false;
    Rect capInsets_;
    bool keepsContentSize_ = false;
    Size keptSize_;
};

} // namespace kovra
