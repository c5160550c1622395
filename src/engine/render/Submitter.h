// Plays a draw list back as OpenGL calls. It relies on no state that an earlier call left behind.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace kovra {

class Submitter {
public:
    Submitter();

    void submit(DrawList& list, Renderer::Statistics& statistics);

    // A software rasteriser takes a further place for a pass that comes while all its places are busy, and
    // keeps the place, and what its pass last held, for good. So no more than this many passes are on their
    // way at once: the one after them waits for the driver first.
    static constexpr int mostPassesOnTheirWay = 8;
    // Waits until the driver has drawn everything.
    static void finish();

    // Rows from the bottom, as OpenGL keeps them.
    static void readPixels(unsigned framebuffer, const PixelRect& area, Image& image);

private:
    void prepareTarget(DrawList& list, bool covered);
    void upload(const DrawList& list);
    void bindVertices(size_t baseVertex);
    void unbindVertices();
    void confine(const Confinement& confinement);
    void useShader(const DrawCommand& command, Size worldSize);
    void draw(const DrawCommand& command, const RenderTarget& target);
    void runCustom(const DrawCommand& command, const RenderTarget& target);

    Ref<Shader> textured_;
    Ref<Shader> colored_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    // What is in force during one submission.
    std::optional<size_t> baseVertex_;
    std::optional<Confinement> confinement_;
    const Shader* shader_ = nullptr;
};

} // namespace kovra
