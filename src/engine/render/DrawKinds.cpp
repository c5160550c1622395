/*
 * Records which combinations of program, target, texture and blend state a run draws with, and
 * draws a saved list of them ahead of time. Commands and clears are noted as kinds in one list,
 * which can be written as JSON; a loaded list is then worked through a little per call, with tiny
 * pictures drawn to a corner of the window or to small textures. A kind's text is both its stored
 * form and its identity, so writing and parsing must stay exact opposites. Programs are kept once
 * and referred to by their index.
 */
#include "engine/render/DrawKinds.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <bit>
#include <fmt/core.h>
#include <map>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <sstream>

namespace kovra {
namespace {

// The sides of the pictures and of the targets that the kinds are drawn with.
constexpr int powerOfTwoSide = 4;
constexpr int otherSide = 3;

// These words are part of the stored form, so renaming one makes older lists unreadable. The first
// entry of a table also serves as nameOf's fallback.
const std::pair<BlendEquation, const char*> equationNames[] = {
    {BlendEquation::Add, "add"},
    {BlendEquation::Subtract, "subtract"},
    {BlendEquation::ReverseSubtract, "reverse"},
};
const std::pair<MaskStep, const char*> stepNames[] = {
    {MaskStep::Test, "test"},
    {MaskStep::Raise, "raise"},
    {MaskStep::Lower, "lower"},
};

template <class Value, size_t count>
const char* nameOf(const std::pair<Value, const char*> (&names)[count], Value value) {
    for (const auto& [known, name] : names) {
        if (known == value) return name;
    }
    return names[0].second;
}

template <class Value, size_t count>
std::optional<Value> valueOf(const std::pair<Value, const char*> (&names)[count], const std::string& name) {
    for (const auto& [value, known] : names) {
        if (name == known) return value;
    }
    return std::nullopt;
}

// Two letters for the sides, P for a power of two and N for another, then repeating or clamped, then
// filtered or nearest: "NPcf".
std::string textOf(const SamplerKind& sampler) {
    return {sampler.powerOfTwoWide ? 'P' : 'N', sampler.powerOfTwoHigh ? 'P' : 'N',
            sampler.repeating ? 'r' : 'c', sampler.filtered ? 'f' : 'n'};
}

std::optional<SamplerKind> samplerOf(const std::string& text) {
    // The search gives the index of the first letter that is neither P nor N, so a result below 2
    // means that one of the two side letters is wrong. The length is tested first because the
    // later tests index the text directly.
    if (text.size() != 4 || text.find_first_not_of("PN", 0) < 2 || (text[2] != 'r' && text[2] != 'c') ||
        (text[3] != 'f' && text[3] != 'n'))
        return std::nullopt;
    return SamplerKind{text[0] == 'P', text[1] == 'P', text[2] == 'r', text[3] == 'f'};
}

// Reads two hexadecimal numbers without a prefix: "1/303" is One and OneMinusSrcAlpha, the
// premultiplied blend.
std::optional<BlendFunc> blendOf(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    try {
        const int source = std::stoi(text.substr(0, slash), nullptr, 16);
        const int destination = std::stoi(text.substr(slash + 1), nullptr, 16);
        const BlendFunc blend = BlendFunc::fromNumbers(source, destination);
        // fromNumbers quietly replaces a number that names no factor, so a changed value gives
        // away a bad one: a source of 5 comes back as 1, and the text is refused.
        if (static_cast<int>(blend.source) != source || static_cast<int>(blend.destination) != destination)
            return std::nullopt;
        return blend;
    } catch (const std::exception&) {
        // Reached when a side has no digits or its number does not fit an int.
        return std::nullopt;
    }
}

// A small picture whose sides are of the kind's.
Texture* pictureFor(const SamplerKind& sampler) {
    // Never destroyed, like the context that holds them.
    static auto& pictures = *new std::map<std::string, Ref<Texture>>;
    // The fourth letter is left out because filtering is set by the command, not by the picture:
    // "NPcf" and "NPcn" share the picture "NPc". An entry left null by a failed creation is tried
    // again at the next call.
    Ref<Texture>& picture = pictures[textOf(sampler).substr(0, 3)];
    if (!picture) {
        picture = Texture::create(Image(sampler.powerOfTwoWide ? powerOfTwoSide : otherSide,
                                        sampler.powerOfTwoHigh ? powerOfTwoSide : otherSide,
                                        Rgba(200, 100, 50, 200)));
        if (picture) picture->setRepeating(sampler.repeating);
    }
    return picture.get();
}

} // namespace

SamplerKind SamplerKind::of(const Texture& texture, bool filtered) {
    // Only whether a side is a power of two is kept, so 256 and 64 give the same kind while 300
    // gives another.
    return {std::has_single_bit(static_cast<unsigned>(texture.width())),
            std::has_single_bit(static_cast<unsigned>(texture.height())), texture.isRepeating(), filtered};
}

namespace {

const char* targetName(bool toWindow, bool stencilled) {
    return toWindow ? "window" : (stencilled ? "stencilled" : "texture");
}

// "clear texture color+stencil", say.
std::optional<DrawKind> parseClear(std::istringstream& words) {
    std::string target, buffers, more;
    // The caller has already taken the word "clear". Exactly two words must follow; a third one
    // makes the text invalid.
    if (!(words >> target >> buffers) || words >> more) return std::nullopt;
    DrawKind kind{.toWindow = target == "window", .stencilled = target == "stencilled", .partClear = true};
    kind.clearsColor = buffers == "color" || buffers == "color+stencil";
    kind.clearsDepthStencil = buffers == "stencil" || buffers == "color+stencil";
    // The comparisons above leave all flags false for an unknown word, so that is caught here
    // rather than read as a texture or as a clear of nothing.
    if ((!kind.toWindow && !kind.stencilled && target != "texture") ||
        (!kind.clearsColor && !kind.clearsDepthStencil))
        return std::nullopt;
    return kind;
}

} // namespace

std::string DrawKind::text() const {
    // A clear uses no program, texture or blend, so its text leaves them out, and two clears are
    // the same kind when their target and buffers agree.
    if (partClear) {
        return fmt::format("clear {} {}", targetName(toWindow, stencilled),
                           clearsColor ? (clearsDepthStencil ? "color+stencil" : "color") : "stencil");
    }
    // A full text reads like "0 window PPcf blended 1/303 add test open", with a dash in place of
    // the sampler when there is no texture.
    std::string text =
        fmt::format("{} {} {} {} {:x}/{:x} {} {} {}", program, targetName(toWindow, stencilled),
                    texture ? textOf(*texture) : "-", blended ? "blended" : "opaque",
                    static_cast<int>(blend.source), static_cast<int>(blend.destination),
                    nameOf(equationNames, equation), nameOf(stepNames, maskStep), masked ? "masked" : "open");
    // Samplers follow in their stored order, so the same ones in another order make a different
    // kind.
    for (const auto& [name, sampler] : samplers) text += fmt::format(" {}={}", name, textOf(sampler));
    return text;
}

// The reverse of text(): words are read in the order they are written there, and any word that is
// not known refuses the whole text.
std::optional<DrawKind> DrawKind::parse(const std::string& text) {
    std::istringstream words(text);
    std::string program, target, texture, blended, blend, equation, step, masked;
    if (text.starts_with("clear ")) {
        words >> program;
        return parseClear(words);
    }
    if (!(words >> program >> target >> texture >> blended >> blend >> equation >> step >> masked))
        return std::nullopt;
    DrawKind kind;
    try {
        // A negative index is refused below. Whether the index is too large can be judged only by
        // the list that holds the programs, which fromJson does.
        kind.program = std::stoi(program);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto blendFunc = blendOf(blend);
    const auto equationValue = valueOf(equationNames, equation);
    const auto stepValue = valueOf(stepNames, step);
    // The dash also yields no sampler, so the check below tells "no texture" from a misspelt one
    // by looking at the word again.
    kind.texture = samplerOf(texture);
    if (kind.program < 0 || (target != "window" && target != "texture" && target != "stencilled") ||
        (texture != "-" && !kind.texture) || (blended != "blended" && blended != "opaque") || !blendFunc ||
        !equationValue || !stepValue || (masked != "masked" && masked != "open"))
        return std::nullopt;
    kind.toWindow = target == "window";
    kind.stencilled = target == "stencilled";
    kind.blended = blended == "blended";
    kind.blend = *blendFunc;
    kind.equation = *equationValue;
    kind.maskStep = *stepValue;
    kind.masked = masked == "masked";
    // Whatever words remain are samplers of the form name=PPcf, split at the first equals sign. An
    // empty name or a bad sampler refuses the kind.
    for (std::string sampler; words >> sampler;) {
        const size_t equals = sampler.find('=');
        const auto value = equals == std::string::npos ? std::nullopt : samplerOf(sampler.substr(equals + 1));
        if (!value || equals == 0) return std::nullopt;
        kind.samplers.emplace_back(sampler.substr(0, equals), *value);
    }
    return kind;
}

DrawKinds& DrawKinds::instance() {
    // Created at first use and never freed, so the textures it holds are not released during the
    // program's exit.
    static auto* kinds = new DrawKinds;
    return *kinds;
}

// Files a kind under its program and ignores duplicates. The index the caller put in the kind is
// overwritten.
void DrawKindList::add(DrawKind kind, const Program& program) {
    const auto known = std::ranges::find(programs, program);
    // For an unknown program this is the index it is about to get: with two programs stored, 2. It
    // has to be set before text() is called, because the index is part of the identity, and before
    // the push, which invalidates the iterator.
    kind.program = static_cast<int>(known - programs.begin());
    if (known == programs.end()) programs.push_back(program);
    if (texts.insert(kind.text()).second) kinds.push_back(std::move(kind));
}

// The kind's index counts in the other list's programs, so its program is looked up there and
// found again here by its sources. Program 3 of one list may be program 0 of this one, and
// comparing the texts directly would mix them up.
bool DrawKindList::has(const DrawKind& kind, const DrawKindList& of) const {
    if (kind.partClear) return texts.contains(kind.text());
    const auto known = std::ranges::find(programs, of.programs.at(kind.program));
    if (known == programs.end()) return false;
    DrawKind here = kind;
    here.program = static_cast<int>(known - programs.begin());
    return texts.contains(here.text());
}

std::string DrawKindList::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    writer.SetIndent(' ', 2);
    writer.StartObject();
    writer.Key("programs");
    writer.StartArray();
    // The order matters: the kinds written below refer to programs by their place in this array.
    for (const Program& program : programs) {
        writer.StartObject();
        writer.Key("vertex");
        writer.String(program.vertexSource.c_str());
        writer.Key("fragment");
        writer.String(program.fragmentSource.c_str());
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("kinds");
    writer.StartArray();
    for (const DrawKind& kind : kinds) writer.String(kind.text().c_str());
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString()) + "\n";
}

// All or nothing: one malformed program or kind refuses the whole list.
std::optional<DrawKindList> DrawKindList::fromJson(const std::string& text) {
    const Json json = Json::parse(text);
    const Json programs = json["programs"];
    const Json kinds = json["kinds"];
    if (!programs.isArray() || !kinds.isArray()) return std::nullopt;
    DrawKindList list;
    for (const Json program : programs) {
        const Json vertex = program["vertex"];
        const Json fragment = program["fragment"];
        if (!vertex.isString() || !fragment.isString()) return std::nullopt;
        list.programs.push_back({vertex.asString(), fragment.asString()});
    }
    for (const Json text : kinds) {
        const auto kind = DrawKind::parse(text.asString());
        // Clears are exempt because they name no program. The cast is sound since parse refuses
        // negative indices. With two programs, an index of 2 is refused here, so later lookups
        // stay in range.
        if (!kind || (!kind->partClear && static_cast<size_t>(kind->program) >= list.programs.size()))
            return std::nullopt;
        // The set of texts is not stored in the file but rebuilt here, which also drops repeated
        // kinds.
        if (list.texts.insert(kind->text()).second) list.kinds.push_back(*kind);
    }
    return list;
}

bool DrawKinds::load(const std::string& file) {
    // Clearing comes first, so after a failed read the list is empty and nothing of an earlier one
    // is left to prepare.
    clear();
    const auto text = Files::read(file, "list of kinds of draw");
    if (!text) return false;
    if (loadJson(*text)) return true;
    logError("{} is not a list of kinds of draw", file);
    return false;
}

bool DrawKinds::loadJson(const std::string& text) {
    clear();
    auto list = DrawKindList::fromJson(text);
    if (list) list_ = std::move(*list);
    return list.has_value();
}

void DrawKinds::clear() {
    list_ = {};
    // Goes back to zero along with the list, since it is an index into that list's kinds.
    prepared_ = 0;
}

void DrawKinds::setRecording(bool recording) {
    // Starting anew empties the record; a repeated call while recording keeps it, and stopping
    // leaves it there to be read.
    if (recording && !recording_) record_ = {};
    recording_ = recording;
}

void DrawKinds::note(const DrawCommand& command, const RenderTarget& target, const Shader& shader) {
    // Framebuffer 0 is the window, which is never marked as stencilled, whatever buffers it has.
    // The depth of the mask shrinks to yes or no, so depths 1 and 3 are one kind.
    DrawKind kind{.toWindow = target.framebuffer == 0,
                  .stencilled = target.framebuffer != 0 && target.depthStencil && *target.depthStencil != 0,
                  .blended = command.sampling.blended,
                  .blend = command.blend,
                  .equation = command.confinement.equation,
                  .maskStep = command.confinement.maskStep,
                  .masked = command.confinement.maskDepth > 0};
    if (command.texture) kind.texture = SamplerKind::of(*command.texture, command.sampling.filtered);
    if (command.shader) {
        // Textures bound through the shader's state are noted as filtered, and names without a
        // texture are left out.
        for (const auto& [name, texture] : command.shader->textures())
            if (texture) kind.samplers.emplace_back(name, SamplerKind::of(*texture, true));
    }
    record_.add(std::move(kind), {shader.vertexSource(), shader.fragmentSource()});
}

void DrawKinds::noteClear(const RenderTarget& target, bool color, bool depthStencil) {
    const DrawKind kind{.toWindow = target.framebuffer == 0,
                        .stencilled =
                            target.framebuffer != 0 && target.depthStencil && *target.depthStencil != 0,
                        .partClear = true,
                        .clearsColor = color,
                        .clearsDepthStencil = depthStencil};
    // Goes around add(), which would file a program that a clear does not have.
    if (record_.texts.insert(kind.text()).second) record_.kinds.push_back(kind);
}

// Draws kinds until the list is done or the budget is spent, and returns true while some remain.
// The time is checked after a draw, so a call that may draw gets through at least one kind and can
// overrun by one: with draws of 1 ms, a budget of 2.5 ms makes three. A budget of zero gives one
// kind per call, and a negative one sets no limit.
bool DrawKinds::prepare(std::chrono::duration<double, std::milli> budget) {
    Renderer& renderer = Renderer::instance();
    // Without a window, or in the middle of a frame, nothing is drawn and the place in the list
    // stays as it was.
    if (!Window::instance().isOpen() || renderer.isDrawing()) return !isPrepared();
    const auto start = std::chrono::steady_clock::now();
    // Put back at the end, so that these draws do not show up in the renderer's counts.
    const Renderer::Statistics counted = renderer.statistics();
    while (!isPrepared()) {
        // The index moves on before the draw, so a kind whose shader or target cannot be made is
        // passed over and cannot hold up the rest.
        draw(list_.kinds[prepared_++]);
        if (budget.count() >= 0 && std::chrono::steady_clock::now() - start >= budget) break;
    }
    renderer.statistics() = counted;
    return !isPrepared();
}

void DrawKinds::draw(const DrawKind& kind) {
    if (kind.partClear) return clearPart(kind);
    const DrawKindList::Program& program = list_.programs.at(kind.program);
    Shader* shader = Shader::create(program.vertexSource, program.fragmentSource);
    if (!shader) return;
    const Ref<ShaderState> state = makeRef<ShaderState>(shader);
    // Gives each named sampler a picture with matching sides and wrapping, since the picture's own
    // look is of no matter here.
    for (const auto& [name, sampler] : kind.samplers)
        state->setUniform(name, Ref<Texture>(pictureFor(sampler)));
    // Rebuilds the state that note() took down. A mask depth of 1 stands for any depth above zero,
    // and filtering defaults to on where the kind has no texture to tell it.
    DrawCommand command{
        .texture = kind.texture ? pictureFor(*kind.texture) : nullptr,
        .shader = state,
        .blend = kind.blend,
        .sampling = {.blended = kind.blended, .filtered = !kind.texture || kind.texture->filtered},
        .confinement = {.equation = kind.equation,
                        .maskStep = kind.maskStep,
                        .maskDepth = static_cast<std::uint8_t>(kind.masked ? 1 : 0)}};
    const auto side = static_cast<float>(powerOfTwoSide);
    const Rgba color(255, 255, 255, 200);
    // A square that fills the target of 4 by 4 units. The texture's second coordinate runs against
    // y, so the corners at y 0 have 1.
    const Vertex corners[] = {{{0, 0}, {0, 1}, color},
                              {{side, 0}, {1, 1}, color},
                              {{0, side}, {0, 0}, color},
                              {{side, side}, {1, 0}, color}};

    Renderer& renderer = Renderer::instance();
    if (kind.toWindow) {
        const PixelRect corner = Window::instance().viewport();
        // Shrinks the viewport to 4 by 4 pixels at the window viewport's corner. The command has
        // to be added between open and close.
        renderer.open({.viewport = {corner.x, corner.y, powerOfTwoSide, powerOfTwoSide},
                       .worldSize = {side, side},
                       .inked = Rect({}, {side, side})});
        renderer.list_->addAsItIs(std::move(command), corners);
        renderer.close();
        return;
    }
    // A reference to the member, so that a target created here is kept and reused by later kinds.
    Ref<RenderTexture>& target = kind.stencilled ? stencilledTarget_ : target_;
    if (!target) target = RenderTexture::create(powerOfTwoSide, powerOfTwoSide);
    if (!target) return;
    target->beginWithClear(Rgba(0, 0, 0, 255));
    // A texture is given its depth and stencil buffer for the first list that needs one, such as one with
    // a command of its own.
    if (kind.stencilled) renderer.list_->addCustom(0, [](const glm::mat4&) {});
    renderer.list_->addAsItIs(std::move(command), corners);
    target->end();
}

// Repeats a clear of part of a target. No geometry is added: opening a list with an area of one
// pixel and closing it again carries the clear.
void DrawKinds::clearPart(const DrawKind& kind) {
    Renderer& renderer = Renderer::instance();
    const auto side = static_cast<float>(powerOfTwoSide);
    // No value means that the window's colour is left alone, which differs from clearing to
    // transparent black.
    const std::optional<Rgba> color = kind.clearsColor ? std::optional(Rgba(0, 0, 0, 255)) : std::nullopt;
    // A pixel of the target; a list with a command of its own has its depth and stencil cleared too.
    const Rect pixel(0, 0, 1, 1);
    if (kind.toWindow) {
        const PixelRect corner = Window::instance().viewport();
        renderer.open({.viewport = {corner.x, corner.y, powerOfTwoSide, powerOfTwoSide},
                       .worldSize = {side, side},
                       .clearColor = color,
                       .inked = Rect({}, {side, side}),
                       .area = pixel});
        // The command does nothing itself; its presence is what brings the depth and stencil
        // clear, so it is added only for kinds that have one.
        if (kind.clearsDepthStencil) renderer.list_->addCustom(0, [](const glm::mat4&) {});
        return renderer.close();
    }
    Ref<RenderTexture>& target = kind.stencilled ? stencilledTarget_ : target_;
    if (!target) target = RenderTexture::create(powerOfTwoSide, powerOfTwoSide);
    if (!target) return;
    // A part of a texture is cleared with a colour, with or without its stencil.
    target->beginWithClear(color.value_or(Rgba()), pixel);
    if (kind.clearsDepthStencil) renderer.list_->addCustom(0, [](const glm::mat4&) {});
    target->end();
}

} // namespace kovra
