// A texture to draw into, and a node that shows it upright and centred on its position. Its rows run
// bottom-up, so any other sprite or a skeleton's slot shows it upside down. Between `begin` and `end`
// a unit is a pixel and the origin is bottom left; the pixels are there as soon as `end` returns.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace kovra {

class RenderTexture : public Node {
public:
    enum class Rows { TopFirst, BottomFirst };

    // Transparent at first. Null when a side is below 1 or too large.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    Sprite* sprite() const { return sprite_.get(); }
    Texture* texture() const { return texture_.get(); }

    // Pairs may nest, and may be used at any time on the drawing thread. `begin` does not clear.
    void begin();
    void beginWithClear(Rgba color = {});
    // Clears only the area, in pixels, and draws nothing outside it until `end`. The area is widened to
    // whole pixels.
    void beginWithClear(Rgba color, const Rect& area);
    // Visits the node as if it had no parent. A hidden node draws nothing.
    void paint(Node* node);
    void end();
    void clear(Rgba color = {});
    // In pixels: what the drawing between the last `begin` and `end` may have changed.
    const Rect& drawnArea() const { return drawn_; }

    // For pixels that will stay as they are: reads them back, a few milliseconds' work, to learn where they
    // are empty or solid, so that showing them skips the one and does not blend the other. Drawing into the
    // texture again forgets it.
    void settle();

    // Queued drawing is batched until `end`; immediate drawing reaches the texture piece by piece.
    void setImmediate(bool immediate) { immediate_ = immediate; }
    bool isImmediate() const { return immediate_; }

    Image image(Rows rows = Rows::TopFirst) const;
    // Into an image of the texture's size; any other is replaced.
    void readInto(Image& image, Rows rows = Rows::TopFirst) const;
    // Call after the texture's pixels were replaced.
    void textureChanged();

protected:
    bool initWithSize(int width, int height);

private:
    void open(std::optional<Rgba> clearColor, std::optional<Rect> area = std::nullopt);
    void flushIfOpen() const;

    Ref<Texture> texture_;
    Ref<Sprite> sprite_;
    unsigned framebuffer_ = 0;
    unsigned depthStencil_ = 0;
    bool immediate_ = false;
    Rect drawn_;
};

} // namespace kovra
