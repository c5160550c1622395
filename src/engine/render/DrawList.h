// The renderer's record of what is to be drawn into one target: triangles in world space, gathered into
// as few commands as their states allow. It touches no OpenGL; the submitter plays it back.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"

#include <functional>
#include <optional>
#include <span>

namespace kovra {

struct RenderTarget {
    unsigned framebuffer = 0;         // 0 is the window
    unsigned* depthStencil = nullptr; // of a render texture: 0 until something needs the buffer
    PixelRect viewport;
    Size worldSize;
    std::optional<Rgba> clearColor;
    // Where the target may hold anything but empty pixels before it is drawn into, in world units. A clear
    // replaces it.
    Rect inked;
    // When set, only this part of the target is cleared and drawn into, in world units on whole pixels.
    std::optional<Rect> area;
    bool letterboxed = false;
    bool immediate = false;
    Ref<Object> owner; // keeps the framebuffer
};

// Masks nest by counting in the stencil buffer: a pixel inside n of them holds n.
enum class MaskStep : std::uint8_t { Test, Raise, Lower };

// The part of a command's state that the enclosing nodes decide.
struct Confinement {
    std::optional<PixelRect> clip;
    BlendEquation equation = BlendEquation::Add;
    MaskStep maskStep = MaskStep::Test;
    std::uint8_t maskDepth = 0;

    bool operator==(const Confinement&) const = default;
};

// The shortcuts that some geometry allows.
struct Sampling {
    bool blended = true;
    bool filtered = true;

    bool operator==(const Sampling&) const = default;
};

struct DrawCommand {
    // How many vertices its 16-bit indices reach from `baseVertex`.
    static constexpr size_t mostVertices = 0x10000;
    // A quad's two triangles, from its corners: bottom left, bottom right, top left, top right.
    static constexpr std::uint16_t quadIndices[] = {0, 1, 2, 3, 2, 1};

    Ref<Texture> texture;
    Ref<ShaderState> shader;
    BlendFunc blend;
    Sampling sampling;
    Confinement confinement;
    float globalZ = 0;
    bool hidesAllBefore = false;
    size_t baseVertex = 0; // what its 16-bit indices count from
    size_t firstIndex = 0;
    size_t indexCount = 0;
    std::function<void(const glm::mat4&)> custom;
    bool onlyQuads = true; // so that no other triangle shares their corners
};

class DrawList {
public:
    void start(const RenderTarget& target);
    // Forgets the commands, which have been drawn, and stays open for more.
    void restart();
    void end() { target_ = {}; }

    void addPicture(const Material& material, const Picture& picture, Rgba color, const Affine& toWorld);
    void addQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld);
    void addTriangles(const Material& material, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, const Affine& toWorld);
    void addCustom(float globalZ, std::function<void(const glm::mat4&)> custom);
    // A quad drawn in just the given state, which no shortcut changes; the command's place in the lists is
    // set here.
    void addAsItIs(DrawCommand command, std::span<const Vertex, 4> corners);
    // The next command hides all earlier ones if this box leaves nothing of the target uncovered.
    void noteCover(const Rect& worldBox);

    void pushClip(const Rect& worldRect);
    void popClip();
    void setMask(MaskStep step, int depth);
    void setEquation(BlendEquation equation) { confinement_.equation = equation; }
    const Confinement& confinement() const { return confinement_; }

    // Puts the commands in the order of drawing.
    void sort();
    // Cuts away, once sorted, what later opaque rectangles hide.
    void trimHidden();
    // Once sorted, leaves out what would only scale empty pixels, and learns where the target may now hold
    // anything but empty pixels.
    void keepToInk();
    // In world units, once the commands are submitted: where the target may hold anything but empty pixels,
    // and what drawing since `start` may have changed.
    const Rect& inked() const { return inked_; }
    const Rect& changed() const { return changed_; }
    const RenderTarget& target() const { return target_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    // True the first time it is asked after `start`.
    bool claimDepthStencil() { return !std::exchange(depthStencilClaimed_, true); }

private:
    struct Placement;

    void addPatch(const Material& material, Sampling sampling, const Placement& placement, const Rect& area,
                  Rgba color);
    void addQuad(const Material& material, Sampling sampling, const Vertex* corners);
    DrawCommand& commandFor(const Material& material, Sampling sampling, size_t vertexCount);
    float orderOf(float globalZ);
    Sampling samplingOf(const Material& material, std::span<const Vertex> vertices) const;
    bool skipsEmptyPixels(const Material& material) const;
    bool opaqueReplaces(const Material& material) const;
    bool isOnWholePixels(const Placement& placement, const Rect& area) const;
    bool isSeen(const Vertex* corners) const;
    void updateClip();

    RenderTarget target_;
    Vec2 pixelsPerPoint_;
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Confinement confinement_;
    std::vector<Rect> clips_;
    Rect visible_;
    Rect inked_;
    Rect changed_;
    std::optional<float> maskZ_;
    bool coverNoted_ = false;
    bool depthStencilClaimed_ = false;
};

} // namespace kovra
