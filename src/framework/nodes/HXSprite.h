// The framework's picture. It remembers its file, so that it can load it late, swap it for a pressed or
// disabled variant and be copied. A change of picture keeps anchor, colour, opacity and flips.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/nodes/HXCarrier.h"

namespace kovra {

class HXSprite : public HXCarrier<Sprite> {
public:
    // Stands in for a picture that is not loaded.
    static constexpr char placeholderFile[] = "base/none.png";

    // Each gives null when its picture is missing.
    static HXSprite* create();
    static HXSprite* create(const std::string& file, bool premultiplied = true);
    static HXSprite* spriteWithFile(const std::string& file) { return create(file); }
    static HXSprite* createWithTexture(Texture* texture, const std::string& name = {});
    static HXSprite* createWithSpriteFrame(const SpriteFrame* frame);
    static HXSprite* createWithSpriteFrameName(const std::string& name);
    // Empty; the names that it loads later are those of sprite frames.
    static HXSprite* createWithSpriteFrame();
    // Shows the placeholder until `loadSpriteTexture`.
    static HXSprite* spriteWithoutLoad(const std::string& file = {});
    HXSprite();

    virtual bool initWithFile(const std::string& file, bool premultiplied = true);
    virtual bool initWithFile(const std::string& file, const Rect& rect, bool premultiplied = true);
    virtual bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(const SpriteFrame& frame);

    const std::string& getSpriteFileName() const { return spriteFileName_; }
    // Loads nothing.
    void setSpriteFileName(const std::string& file) { spriteFileName_ = file; }
    // True from the moment a load is asked for, even if it fails.
    bool isSpriteLoaded() const { return spriteLoaded_; }

    // A picture that cannot be loaded leaves the one on show.
    void loadSpriteTexture(const std::string& file, bool async = false, bool premultiplied = true);
    // Without this a literal would be taken for the flag of the next one.
    void loadSpriteTexture(const char* file) { loadSpriteTexture(std::string(file)); }
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    virtual void loadLazySpriteTexture();
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& text,
                                    bool async = false) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) override;
    virtual void asyncLoadCallback(Texture* texture);
    virtual void asyncLoadFailCallback() {}

    Size getContentScaleSize() override { return contentSize() * scale(); }
    Rect getContentRectInNode() override { return {Vec2(), contentSize()}; }
    Rect getContentRectInWorld() override { return transformRect(nodeToWorld(), getContentRectInNode()); }

    // Also shows the disabled picture, if there is one.
    void setEnabled(bool enabled, bool recursive = false) override;
    // A plain HXSprite, whatever the subclass.
    HXSprite* clone(bool full = false, bool plainChildren = true) override;
    HXInstanceType getHXInstanceType() const override { return HXInstanceType::Sprite; }

protected:
    // Brings the remembered file on show.
    virtual void loadRememberedFile(bool async);
    // Outdates any load that is under way.
    void remember(std::string file, bool loaded);

private:
    void keepingLook(const std::function<void()>& reinitialise);
    void loadInBackground();
    void loadIfDifferent(const std::string& file, bool async);

    std::string spriteFileName_;
    bool spriteLoaded_ = true;
    bool usesSpriteFrames_ = false;
    unsigned pictureNumber_ = 0;
};

} // namespace kovra
