/*
 * Plays one draw list per submission into its target. The list is first sorted and trimmed, then
 * the target is bound and cleared, the geometry goes up in one piece, and the commands run in
 * order, either as indexed triangles or as the caller's own drawing. What is in force is
 * remembered between commands, so a setting is sent again when it differs or when that memory was
 * emptied. Passes are counted across submitters, and too many unfinished ones make the next wait.
 */
#include "engine/render/Submitter.h"

#include "engine/render/DrawKinds.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <algorithm>

namespace kovra {
namespace {

constexpr const char* texturedSource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })";

constexpr const char* coloredSource = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

// Passes sent since the driver last drew everything, the one being filled among them.
int passesOnTheirWay = 0;

// Before a pass begins, after the pass before is sent.
void beginPass() {
    // With a limit of 8, the ninth pass finds the count at 8 and waits; finish sets it to 0, so
    // that pass is counted as 1.
    if (passesOnTheirWay >= Submitter::mostPassesOnTheirWay) Submitter::finish();
    ++passesOnTheirWay;
}

constexpr Shader::Attribute attributes[] = {Shader::Position, Shader::Color, Shader::TexCoord};

// A software rasteriser fills nothing until it is flushed, while each draw is set up on this thread. Flushed
// after the first layer that is drawn, mostly the background, it fills that layer while the rest is set up.
// A flush costs a little, so a target gets it only when this many triangles are still to come.
constexpr size_t trianglesWorthAFlush = 400;

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Raising and lowering a mask write the stencil, and a depth above 0 tests it. Custom drawing may
// use either buffer, so it counts too.
bool needsDepthStencil(const DrawCommand& command) {
    return command.custom || command.confinement.maskStep != MaskStep::Test ||
           command.confinement.maskDepth > 0;
}

// Expects the target's framebuffer to be bound. A null pointer means that there is nowhere to keep
// a buffer, and a handle other than 0 that one is attached already. One packed buffer serves both
// attachments.
void attachDepthStencil(const RenderTarget& target) {
    if (!target.depthStencil || *target.depthStencil != 0) return;
    glGenRenderbuffers(1, target.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, *target.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, target.viewport.width,
                          target.viewport.height);
    for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT})
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *target.depthStencil);
}

void resetPipeline(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // glClear obeys the depth mask, so a mask left off would keep old depths.
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace

// If either program fails to build, its reference is null and submit returns before touching the
// target.
Submitter::Submitter() : textured_(Shader::create(texturedSource)), colored_(Shader::create(coloredSource)) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

void Submitter::submit(DrawList& list, Renderer::Statistics& statistics) {
    const auto& commands = list.commands();
    if ((commands.empty() && !list.target().clearColor) || !textured_ || !colored_) return;
    list.sort();
    list.keepToInk();
    list.trimHidden();
    // The search runs from the back to find the last command that hides what precedes it. base()
    // points one past the match, hence std::prev: if command 2 of 0 to 4 covers, base() is at 3
    // and firstSeen at 2.
    const auto cover =
        std::find_if(commands.rbegin(), commands.rend(), std::mem_fn(&DrawCommand::hidesAllBefore));
    const bool covered = cover != commands.rend();
    const auto firstSeen = covered ? std::prev(cover.base()) : commands.begin();

    beginPass();
    prepareTarget(list, covered);
    upload(list);
    size_t trianglesToCome = 0;
    for (auto command = firstSeen; command != commands.end(); ++command)
        trianglesToCome += command->indexCount / 3;
    // Starts at the first command, not at firstSeen, because custom commands run even when they
    // are covered; ordinary ones before the cover are skipped.
    for (auto command = commands.begin(); command != commands.end(); ++command) {
        if (command->custom) {
            runCustom(*command, list.target());
        } else if (command >= firstSeen) {
            draw(*command, list.target());
            statistics.drawCalls += 1;
            statistics.vertices += static_cast<int>(command->indexCount);
            trianglesToCome -= command->indexCount / 3;
            // If the first layer has 2 triangles and 500 follow, 500 are still to come and the
            // flush happens; with 300 it does not. What follows the flush counts as a new pass.
            if (command == firstSeen && trianglesToCome >= trianglesWorthAFlush) {
                glFlush();
                beginPass();
            }
        }
    }
    unbindVertices();
    // Leaves no clip, mask step or colour mask of the last command behind for later OpenGL calls.
    confine({});
}

void Submitter::prepareTarget(DrawList& list, bool covered) {
    const RenderTarget& target = list.target();
    resetPipeline(target);
    // Forgetting comes first, since confine skips a value equal to the remembered one. The neutral
    // confinement must be in force before glClear, which obeys the scissor and the colour mask.
    confinement_.reset();
    shader_ = nullptr;
    confine({});

    GLbitfield buffers = 0;
    if (target.clearColor && (!covered || target.letterboxed)) {
        const Rgba color = *target.clearColor;
        glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // The claim is made only when some command needs the buffers, as && stops at the first false.
    if (std::ranges::any_of(list.commands(), needsDepthStencil) && list.claimDepthStencil()) {
        attachDepthStencil(target);
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    // A clear of a part of the target reaches no further.
    if (buffers && target.area) {
        // World units become pixels. The edges are rounded and the size is their difference, so
        // neighbouring areas meet without gap or overlap: at scale 2, an area from 10.3 to 20.3
        // gives 21 and 41, a width of 20.
        const Vec2 scale = Vec2(target.viewport.width, target.viewport.height) / target.worldSize.toVec();
        const glm::ivec2 low = glm::round(target.area->origin() * scale);
        const glm::ivec2 high = glm::round(Vec2(target.area->maxX(), target.area->maxY()) * scale);
        glEnable(GL_SCISSOR_TEST);
        glScissor(target.viewport.x + low.x, target.viewport.y + low.y, high.x - low.x, high.y - low.y);
    }
    if (DrawKinds& kinds = DrawKinds::instance(); buffers && target.area && kinds.isRecording())
        kinds.noteClear(target, buffers & GL_COLOR_BUFFER_BIT, buffers & GL_STENCIL_BUFFER_BIT);
    if (buffers) glClear(buffers);
    // This scissor was set without confine knowing of it. Left on, it would also clip draws whose
    // confinement equals the remembered one.
    if (target.area) glDisable(GL_SCISSOR_TEST);
}

void Submitter::upload(const DrawList& list) {
    if (list.indices().empty()) return;
    // baseVertex_ is empty here, so this does bind both buffers, which glBufferData then fills.
    bindVertices(0);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices()).size_bytes(), list.vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices()).size_bytes(), list.indices().data(),
                 GL_STREAM_DRAW);
}

// Indices have 16 bits, and OpenGL ES 2 has no base vertex for a draw, so the attribute pointers
// are shifted instead: with a base of 60000, index 5 reads vertex 60005.
void Submitter::bindVertices(size_t baseVertex) {
    if (std::exchange(baseVertex_, baseVertex) == baseVertex) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto field = [baseVertex](size_t offset) {
        return bufferOffset(baseVertex * sizeof(Vertex) + offset);
    };
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          field(offsetof(Vertex, position)));
    glVertexAttribPointer(Shader::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          field(offsetof(Vertex, color)));
    glVertexAttribPointer(Shader::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          field(offsetof(Vertex, texCoord)));
    for (const auto attribute : attributes) glEnableVertexAttribArray(attribute);
}

void Submitter::unbindVertices() {
    // Emptied so that the next bindVertices binds again, even for the same base.
    baseVertex_.reset();
    for (const auto attribute : attributes) glDisableVertexAttribArray(attribute);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Submitter::confine(const Confinement& confinement) {
    if (std::exchange(confinement_, confinement) == confinement) return;
    setEnabled(GL_SCISSOR_TEST, confinement.clip.has_value());
    if (const auto& clip = confinement.clip) glScissor(clip->x, clip->y, clip->width, clip->height);
    glBlendEquation(static_cast<GLenum>(confinement.equation));

    // Raise adds 1 where the stencil equals maskDepth, so raising at 0 and then at 1 leaves 2 only
    // where both shapes overlap, and content at depth 2 shows just there. The other change takes 1
    // away again. Colour writes are off while the mask changes.
    const bool testing = confinement.maskStep == MaskStep::Test;
    const GLenum change = confinement.maskStep == MaskStep::Raise ? GL_INCR : GL_DECR;
    setEnabled(GL_STENCIL_TEST, !testing || confinement.maskDepth > 0);
    glStencilFunc(GL_EQUAL, confinement.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, testing ? GL_KEEP : change);
    glColorMask(testing, testing, testing, testing);
}

void Submitter::useShader(const DrawCommand& command, Size worldSize) {
    const Shader* shader = command.shader    ? command.shader->shader()
                           : command.texture ? textured_.get()
                                             : colored_.get();
    // A node's shader is applied each time, since two states may share a program but differ in
    // values. The world size is set after the program is in use, and again after shader_ has been
    // cleared.
    const bool changes = std::exchange(shader_, shader) != shader;
    if (command.shader)
        command.shader->apply();
    else if (changes)
        shader->use();
    if (changes) shader->setWorldSize(worldSize);
}

void Submitter::draw(const DrawCommand& command, const RenderTarget& target) {
    confine(command.confinement);
    bindVertices(command.baseVertex);
    useShader(command, target.worldSize);
    // Has to follow useShader, which sets shader_.
    if (DrawKinds& kinds = DrawKinds::instance(); kinds.isRecording()) kinds.note(command, target, *shader_);
    if (command.texture) command.texture->bind(command.sampling.filtered);
    setEnabled(GL_BLEND, command.sampling.blended);
    glBlendFunc(static_cast<GLenum>(command.blend.source), static_cast<GLenum>(command.blend.destination));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_SHORT,
                   bufferOffset(command.firstIndex * sizeof(std::uint16_t)));
}

void Submitter::runCustom(const DrawCommand& command, const RenderTarget& target) {
    confine(command.confinement);
    // The callback gets no vertex buffers or attribute arrays of ours. It may change any state, so
    // afterwards the pipeline is set anew and the memory emptied, which makes the next draw send
    // everything again.
    unbindVertices();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    command.custom(Renderer::flatProjection(target.worldSize));
    resetPipeline(target);
    confinement_.reset();
    shader_ = nullptr;
}

void Submitter::finish() {
    glFinish();
    passesOnTheirWay = 0;
}

void Submitter::readPixels(unsigned framebuffer, const PixelRect& area, Image& image) {
    // An image of the right size is reused. RGBA rows are multiples of 4 bytes, which suits
    // OpenGL's default row alignment.
    if (image.width() != area.width || image.height() != area.height) image = Image(area.width, area.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
}

} // namespace kovra
