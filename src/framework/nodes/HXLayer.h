// The framework's layer, base of nearly every scene, dialog and panel. It cascades opacity and colour, can
// clip what it draws to a rectangle, and is hit wherever the box around its framework children is.
#pragma once

#include "engine/scene/Layer.h"
#include "framework/nodes/HXCarrier.h"

namespace kovra {

class HXLayer : public HXCarrier<Layer> {
public:
    // Marks a layout's background among the children of the protected node.
    static constexpr int backgroundTag = 32020;

    static HXLayer* create();
    HXLayer();

    // Also switches clipping on. Nested layers clip to what their areas share.
    void setClipArea(const Rect& area, bool inParentSpace = false);
    void setClipEnabled(bool enabled) { clipAreaEnabled_ = enabled; }
    bool isClipAreaEnabled() const { return clipAreaEnabled_; }
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    // The box around the framework children, hidden ones too; without any, the layer's own.
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    Size getContentScaleSize() override { return getContentRectInWorld().size(); }
    virtual Rect getSelfRectInWorld();
    virtual Rect getSelfRectInNode() { return {Vec2(), contentSize()}; }

    // These go on to the framework children. Loading also shows the layer, and unloading hides it.
    void loadSpriteTexture(bool async) override;
    void unloadSpriteTexture() override;
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& text,
                                    bool async = false) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) override;

    // A plain HXLayer, whatever the subclass.
    HXLayer* clone(bool full = false, bool plainChildren = true) override;
    HXInstanceType getHXInstanceType() const override { return HXInstanceType::Layer; }

protected:
    // Content besides the framework children, in world space.
    virtual std::optional<Rect> initContentRectInWorldEdge() { return std::nullopt; }

private:
    bool clipAreaEnabled_ = false;
    bool clipInParentSpace_ = false;
    Rect clipArea_;
};

} // namespace kovra
