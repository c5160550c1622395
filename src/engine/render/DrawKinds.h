// The kinds of draw that a game makes, and a way to have the driver meet each of them before play does. A
// software rasteriser builds its code for a draw when it first meets the draw's kind: the program, the blend,
// the mask step, whether it goes to the window or into a texture and whether that has a stencil, and how each
// texture is sampled (its sides a power of two or not, repeating, filtered). It draws a clear of a part of a
// target too. That takes tens of milliseconds, once per kind and run, unless a cache outside the program has
// kept it. The kinds are recorded from play into a list; `prepare` draws a small rectangle of each kind on
// the list, or clears a pixel, unseen, a slice at a time under a cover.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/DrawList.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kovra {

class RenderTexture;

// What the rasteriser's code depends on of one texture that a draw samples.
struct SamplerKind {
    bool powerOfTwoWide = false;
    bool powerOfTwoHigh = false;
    bool repeating = false;
    bool filtered = true;

    static SamplerKind of(const Texture& texture, bool filtered);
    bool operator==(const SamplerKind&) const = default;
};

struct DrawKind {
    int program = 0; // an index into the list's programs
    bool toWindow = true;
    // Into a texture that has a depth and stencil buffer, as the window always has; it is given one when a
    // mask is first drawn into it.
    bool stencilled = false;
    std::optional<SamplerKind> texture;
    // The program's own textures, by uniform name.
    std::vector<std::pair<std::string, SamplerKind>> samplers;
    bool blended = true;
    BlendFunc blend;
    BlendEquation equation = BlendEquation::Add;
    MaskStep maskStep = MaskStep::Test;
    bool masked = false; // inside a mask, so the stencil is tested
    // Not a draw but a clear of a part of the target, which the driver draws; only the target and what is
    // cleared count.
    bool partClear = false;
    bool clearsColor = true;
    bool clearsDepthStencil = false;

    // One line of text, which `parse` reads back; two kinds with one text are the same kind.
    std::string text() const;
    static std::optional<DrawKind> parse(const std::string& text);
};

// Programs, and kinds that index them, each once.
struct DrawKindList {
    struct Program {
        std::string vertexSource;
        std::string fragmentSource;
        bool operator==(const Program&) const = default;
    };

    std::vector<Program> programs;
    std::vector<DrawKind> kinds; // in the order in which they were added
    std::set<std::string> texts; // the kinds'

    // Unless the kind is there; its program is found or added.
    void add(DrawKind kind, const Program& program);
    // Whether the list has the kind of another list, whose program counts by its source.
    bool has(const DrawKind& kind, const DrawKindList& of) const;
    std::string toJson() const;
    // Empty when the text is not such a list, or a kind names no program of it.
    static std::optional<DrawKindList> fromJson(const std::string& text);
};

class DrawKinds {
public:
    static DrawKinds& instance();

    // The list to prepare, in the order in which play first met its kinds.
    const std::vector<DrawKind>& kinds() const { return list_.kinds; }
    const DrawKindList& list() const { return list_; }
    // Replaces the list and forgets what was prepared. False, with the list left empty and a log line, for a
    // file that is missing or not such a list.
    bool load(const std::string& file);
    bool loadJson(const std::string& text);
    void clear();

    // While recording, the kind of every draw that the renderer sends is added to the record, which starts
    // empty; it is what `load` reads.
    void setRecording(bool recording);
    bool isRecording() const { return recording_; }
    void note(const DrawCommand& command, const RenderTarget& target, const Shader& shader);
    void noteClear(const RenderTarget& target, bool color, bool depthStencil);
    const DrawKindList& record() const { return record_; }

    // Draws kinds that have not been prepared yet, in the list's order, until at least `budget` has passed,
    // and always one at least; a negative budget prepares them all. Each goes to a small target of its own
    // or, for the window's, to the corner of the window's next frame, which draws over it: call it between
    // frames. It does nothing without a window or while anything is drawn. True while any are left.
    bool prepare(std::chrono::duration<double, std::milli> budget);
    bool isPrepared() const { return prepared_ >= list_.kinds.size(); }

private:
    DrawKinds() = default;
    void draw(const DrawKind& kind);
    void clearPart(const DrawKind& kind);

    DrawKindList list_;
    size_t prepared_ = 0;
    DrawKindList record_;
    bool recording_ = false;
    Ref<RenderTexture> target_;
    Ref<RenderTexture> stencilledTarget_;
};

} // namespace kovra
