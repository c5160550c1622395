// Collects what the nodes draw during a visit and sends it to the graphics card in few calls.
// Drawing goes to the innermost open render texture, else to the frame, else nowhere. It appears in
// the order of global z and then of arrival; transform, blend, uniforms, clip and mask are taken on arrival.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Material.h"

#include <functional>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>
#include <vector>

namespace kovra {

class DrawList;
class Submitter;
struct RenderTarget;

class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int vertices = 0;
    };

    static Renderer& instance();

    // One frame of the window, showing the world from (0, 0) to `worldSize`. Does not present it.
    void beginFrame(Size worldSize);
    void endFrame();
    // While off, or without a window, frames draw nothing. Render textures are drawn all the same.
    void setScreenEnabled(bool enabled) { screenEnabled_ = enabled; }
    bool isScreenEnabled() const { return screenEnabled_; }
    // The last frame without its letterbox, top row first; read it before it is presented.
    Image readFrame();
    // Waits until the graphics card has drawn everything.
    void finish();
    // Makes the driver free what it still holds of deleted textures. Waits like `finish`.
    void releaseDeletedTextures();
    // Counted since the last `beginFrame`.
    Statistics& statistics() { return statistics_; }

    // False when drawing would go nowhere, so that a node can save itself the work.
    bool isDrawing() const { return list_ != nullptr; }

    // The cheapest way to draw a rectangle of a texture: empty and unseen parts are left out.
    void drawPicture(const Material& material, const Picture& picture, Rgba color, const Affine& toWorld);
    // Four vertices to a quad: bottom left, bottom right, top left, top right.
    void drawQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const uint16_t> indices, const Affine& toWorld);
    // Runs the caller's own GL calls in their place in the order, with the clip and mask in force, no
    // buffer bound and a cleared depth buffer at hand. The matrix takes world points to clip space.
    // The command may leave programs, textures, buffers, blending and the depth test as it likes.
    void drawCustom(float globalZ, std::function<void(const glm::mat4& projection)> command);
    // That matrix, for a world of this size.
    static glm::mat4 flatProjection(Size worldSize);
    // Promises that what is drawn next fills this rectangle opaquely, so that what it hides is skipped.
    void promiseCover(const Rect& area, const Affine& toWorld);

    // Confines drawing to a rectangle of the world, within the rectangles already pushed.
    void pushClip(const Rect& worldRect);
    void popClip();
    // Runs `drawContent` confined to the geometry that `drawMask` draws, which it calls twice.
    void drawMasked(const std::function<void()>& drawMask, const std::function<void()>& drawContent);
    void setBlendEquation(BlendEquation equation);
    BlendEquation blendEquation() const;

    // Draws what the open render texture has collected so far. Its `end` does so too.
    void flush();

private:
    friend class RenderTexture;
    friend class DrawKinds;

    Renderer();
    ~Renderer();
    void open(const RenderTarget& target);
    void close();
    void drawn();

    std::vector<std::unique_ptr<DrawList>> lists_; // one for each depth of nesting, kept for its buffers
    size_t depth_ = 0;
    DrawList* list_ = nullptr; // the innermost open one
    std::unique_ptr<Submitter> submitter_;
    bool frameOpen_ = false;
    Statistics statistics_;
    bool screenEnabled_ = true;
};

} // namespace kovra
