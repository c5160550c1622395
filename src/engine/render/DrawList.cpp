/*
 * Turns pictures, quads and triangles into world-space vertices, and joins each addition to the
 * last command when their states agree. Clip, mask and equation calls change a confinement that
 * every later command copies, so they must come before what they are to affect. The routes that
 * may join ask `commandFor` for a command first and then append vertices, with indices that count
 * from that command's `baseVertex`. Trimming and the tracking of ink both walk the commands in
 * drawing order, so `sort` has to run before them.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Trimmer.h"

#include <algorithm>
#include <cmath>

namespace kovra {
namespace {

// Below this many pixels a picture is not worth the draw calls that its shortcuts cost.
constexpr float largePicture = 128 * 128;
// Serves as the tolerance for a picture's place on the pixel grid and as the nudge before a clip's
// edges are cut to whole pixels.
constexpr float unnoticedShift = 1.0f / 256; // pixels

// Commands hold copies of shader states, so comparing addresses alone would part draws that can
// share a command. Two nulls match; a null and a state do not.
bool sameShader(const ShaderState* a, const ShaderState* b) {
    return a && b ? a->drawsLike(*b) : a == b;
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

Vertex inWorld(const Vertex& vertex, const Affine& toWorld) {
    return {transformPoint(toWorld, vertex.position), vertex.texCoord, vertex.color};
}

} // namespace

// Where a texture's pixels land in the world.
struct DrawList::Placement {
    // Where the texture's corner (0, 0) lands, even when the picture's source starts elsewhere in
    // the texture.
    Vec2 origin;
    Vec2 column; // the step from one column of pixels to the next
    Vec2 row;

    Placement(const Picture& picture, const Affine& toWorld) {
        const Rect& from = picture.source;
        const Rect& to = picture.target;
        // Texture rows count downwards and world y upwards, so the y step is negative unless the
        // picture is flipped. With an identity transform, a 32 by 32 source at (64, 0) and a 64 by
        // 64 target at (10, 20) give a step of (2, -2), a corner of (10, 84) and an origin of
        // (-118, 84); `at(64, 0)` is then (10, 84) again.
        const Vec2 step(to.width / from.width * (picture.flippedX ? -1 : 1),
                        to.height / from.height * (picture.flippedY ? 1 : -1));
        const Vec2 corner(picture.flippedX ? to.maxX() : to.x, picture.flippedY ? to.y : to.maxY());
        origin = transformPoint(toWorld, corner - from.origin() * step);
        column = Vec2(toWorld[0]) * step.x;
        row = Vec2(toWorld[1]) * step.y;
    }

    Vec2 at(float x, float y) const { return origin + column * x + row * y; }
    // Mirrored pictures count as upright, but a quarter turn does not, since its columns step
    // along y.
    bool isUpright() const { return column.y == 0 && row.x == 0; }
};

// `restart` goes first because it drops the clear colour of `target_`; after the assignment it
// would drop the new target's. `updateClip` needs both the new target and the emptied clip stack.
void DrawList::start(const RenderTarget& target) {
    restart();
    target_ = target;
    pixelsPerPoint_ = Vec2(target.viewport.width, target.viewport.height) / target.worldSize.toVec();
    confinement_ = {};
    maskZ_.reset();
    depthStencilClaimed_ = false;
    clips_.clear();
    updateClip();
    // A clear empties what it reaches, or inks it, and changes it either way.
    const Rect cleared = target.area.value_or(Rect({}, target.worldSize));
    // A part cleared to the empty colour leaves `inked_` as it was: a rectangle cannot have a
    // hole, and one that is too large only costs trimming.
    const bool clearsAll = target.clearColor && !target.area;
    inked_ = clearsAll ? Rect() : target.inked;
    changed_ = {};
    if (target.clearColor) {
        changed_ = cleared;
        if (*target.clearColor != Rgba())
            inked_ = inked_.width > 0 && inked_.height > 0 ? inked_.united(cleared) : cleared;
    }
    // As the lowest clip, the area bounds all that are pushed on top of it, provided that pops
    // match pushes.
    if (target.area) pushClip(*target.area);
}

// Confinement, clips, `inked_` and `changed_` stay, so drawing can go on in the middle of a mask
// or clip. The clear colour goes, or the next batch would wipe the one already drawn.
void DrawList::restart() {
    target_.clearColor.reset();
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    coverNoted_ = false;
}

// Settles first whether empty pixels matter, then how much of the source has to be drawn, and last
// whether to draw it as one patch or as one for each patch of the coverage.
void DrawList::addPicture(const Material& material, const Picture& picture, Rgba color,
                          const Affine& toWorld) {
    const Texture* texture = material.texture;
    if (!texture || picture.source.width <= 0 || picture.source.height <= 0) return;
    const bool skipsEmpty = skipsEmptyPixels(material);
    if (skipsEmpty && color == Rgba()) return;

    const Coverage& coverage = texture->coverage();
    // The coverage describes only the texture's own pixels, so it cannot vouch for a source that
    // repeats or reaches past the edges.
    const bool trims =
        skipsEmpty && !texture->isRepeating() && encloses({{}, texture->size()}, picture.source);
    const Rect area = trims ? picture.source.overlap(coverage.bounds) : picture.source;
    // However it is turned or stretched, a part that lies in empty tiles draws nothing.
    if (trims && (area.width <= 0 || area.height <= 0 || coverage.isEmpty(area))) return;
    // An opaque texel stays opaque only under a colour of full alpha, so even 254 keeps the blend
    // on.
    const bool replaces = color.a == 255 && opaqueReplaces(material);
    const Placement placement(picture, toWorld);
    // Turned patches could leave cracks between them.
    const bool shortcuts = placement.isUpright() && std::abs(area.width * placement.column.x * area.height *
                                                             placement.row.y) >= largePicture;
    // Filtering can go only where texels and target pixels coincide, since there the nearest texel
    // is also the filtered one.
    const bool filtered = !shortcuts || material.shader || !isOnWholePixels(placement, area);

    // A single patch may skip blending only if the whole texture is solid.
    if (!shortcuts || !trims) {
        addPatch(material, {!(replaces && coverage.solid), filtered}, placement, area, color);
        return;
    }
    // Solid patches replace the target while the others blend, so one picture can alternate
    // between two samplings. Patches outside `area` come out empty and `addPatch` drops them.
    for (const Coverage::Patch& patch : coverage.patches)
        addPatch(material, {!(replaces && patch.solid), filtered}, placement, patch.area.overlap(area),
                 color);
}

void DrawList::addPatch(const Material& material, Sampling sampling, const Placement& placement,
                        const Rect& area, Rgba color) {
    if (area.width <= 0 || area.height <= 0) return;
    // Texture coordinates are fractions of the whole texture: x = 64 in a width of 256 becomes
    // 0.25.
    const Vec2 perPixel = 1.0f / material.texture->size().toVec();
    const auto corner = [&](float x, float y) {
        return Vertex{placement.at(x, y), Vec2(x, y) * perPixel, color};
    };
    // The order must match `quadIndices`. The greatest texture y comes first because it is the
    // bottom of an unflipped picture.
    const Vertex corners[] = {corner(area.x, area.maxY()), corner(area.maxX(), area.maxY()),
                              corner(area.x, area.y), corner(area.maxX(), area.y)};
    if (!isSeen(corners)) return;
    // Corners 0 and 3 are opposite, so their minimum and distance give the box even when the
    // picture is mirrored. The note has to come right before `addQuad`, whose command takes it up.
    if (!sampling.blended && placement.isUpright()) {
        const Vec2 low = glm::min(corners[0].position, corners[3].position);
        const Vec2 size = glm::abs(corners[3].position - corners[0].position);
        noteCover({low, {size.x, size.y}});
    }
    addQuad(material, sampling, corners);
}

// Takes corners in fours, in the order of `quadIndices`, and ignores a remainder: 10 vertices make
// two quads. Sampling is decided for the whole span, so one translucent vertex keeps all of its
// quads blended.
void DrawList::addQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld) {
    const Sampling sampling = samplingOf(material, vertices);
    for (size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        Vertex corners[4];
        for (size_t i = 0; i < 4; ++i) corners[i] = inWorld(vertices[first + i], toWorld);
        if (isSeen(corners)) addQuad(material, sampling, corners);
    }
    // If no quad was seen, a cover noted by the caller is still waiting and would mark some later,
    // unrelated command as hiding everything.
    coverNoted_ = false;
}

void DrawList::addQuad(const Material& material, Sampling sampling, const Vertex* corners) {
    DrawCommand& command = commandFor(material, sampling, 4);
    // Read after `commandFor`, which may have moved the base. With 8 vertices already behind the
    // base, the new indices are 8, 9, 10, 11, 10, 9.
    const size_t first = vertices_.size() - command.baseVertex;
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (const std::uint16_t index : DrawCommand::quadIndices) indices_.push_back(first + index);
    command.indexCount += std::size(DrawCommand::quadIndices);
}

void DrawList::addTriangles(const Material& material, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, const Affine& toWorld) {
    // Indices out of range, or more vertices than 16 bits can reach, reject the whole call before
    // anything is appended.
    if (indices.empty() || vertices.size() > DrawCommand::mostVertices ||
        std::ranges::max(indices) >= vertices.size())
        return;
    DrawCommand& command = commandFor(material, samplingOf(material, vertices), vertices.size());
    const size_t first = vertices_.size() - command.baseVertex;
    // The mark stays on the command, also for quads that join it later.
    command.onlyQuads = false;
    // Drops an unfinished triangle at the end: 8 indices count as 6.
    const size_t count = indices.size() / 3 * 3;
    // Vertices of skipped triangles are stored too, so that the given indices need no more than
    // `first` added. The pointer below is taken after this loop because growth can move the
    // storage.
    for (const Vertex& vertex : vertices) vertices_.push_back(inWorld(vertex, toWorld));
    // A triangle that lies wholly off the target costs the rasteriser its set-up all the same.
    const Vertex* placed = vertices_.data() + command.baseVertex + first;
    for (size_t at = 0; at < count; at += 3) {
        const Vec2 a = placed[indices[at]].position, b = placed[indices[at + 1]].position,
                   c = placed[indices[at + 2]].position;
        // Compares bounding boxes, so a slanted triangle may be kept though it misses the visible
        // part, but none that shows is lost.
        const Vec2 low = glm::min(glm::min(a, b), c), high = glm::max(glm::max(a, b), c);
        if (high.x <= visible_.x || high.y <= visible_.y || low.x >= visible_.maxX() ||
            low.y >= visible_.maxY())
            continue;
        for (size_t corner = at; corner < at + 3; ++corner) indices_.push_back(first + indices[corner]);
        command.indexCount += 3;
    }
}

// `commandFor` never joins a custom command, so it also parts the draws before and after it.
void DrawList::addCustom(float globalZ, std::function<void(const glm::mat4&)> custom) {
    commands_.push_back(
        {.confinement = confinement_, .globalZ = orderOf(globalZ), .custom = std::move(custom)});
}

void DrawList::addAsItIs(DrawCommand command, std::span<const Vertex, 4> corners) {
    // The base is the first new vertex, so the quad's indices can be stored unchanged.
    command.baseVertex = vertices_.size();
    command.firstIndex = indices_.size();
    command.indexCount = std::size(DrawCommand::quadIndices);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    indices_.insert(indices_.end(), std::begin(DrawCommand::quadIndices), std::end(DrawCommand::quadIndices));
    commands_.push_back(std::move(command));
}

void DrawList::noteCover(const Rect& worldBox) {
    // A pixel is filled when its centre is.
    const Vec2 slack = 0.49f / pixelsPerPoint_;
    // This is a size, not an edge. At 2 pixels per point the slack is 0.245, so on a target 100
    // wide the box must reach from 0.245 to 99.755.
    const Vec2 inner = target_.worldSize.toVec() - 2.0f * slack;
    // A clip, a mask or another equation could let earlier pixels show through, so only the plain
    // confinement counts.
    coverNoted_ = confinement_ == Confinement() && encloses(worldBox, {slack, {inner.x, inner.y}});
}

// Only the last command may be joined, since joining an earlier one would change the drawing
// order. The reference holds until `commands_` next grows.
DrawCommand& DrawList::commandFor(const Material& material, Sampling sampling, size_t vertexCount) {
    const float globalZ = orderOf(material.globalZ);
    // Taking the note clears it, so it marks one command. That command is always a new one, or
    // geometry from before the cover would count as part of it.
    const bool covers = std::exchange(coverNoted_, false);
    if (!commands_.empty() && !covers) {
        DrawCommand& last = commands_.back();
        if (last.texture == material.texture && last.blend == material.blend && last.sampling == sampling &&
            last.globalZ == globalZ && !last.custom && last.confinement == confinement_ &&
            sameShader(last.shader, material.shader) &&
            vertices_.size() + vertexCount - last.baseVertex <= DrawCommand::mostVertices)
            return last;
    }
    size_t baseVertex = commands_.empty() ? 0 : commands_.back().baseVertex;
    // With 65,534 vertices behind the base, four more would make 65,538 and pass the 65,536 that
    // an index can reach, so the new command starts its own base.
    if (vertices_.size() + vertexCount - baseVertex > DrawCommand::mostVertices)
        baseVertex = vertices_.size();
    return commands_.emplace_back(material.texture, material.shader ? material.shader->copy() : nullptr,
                                  material.blend, sampling, confinement_, globalZ, covers, baseVertex,
                                  indices_.size());
}

// A mask and its content must stay together, so all of it takes the global z of its first piece.
float DrawList::orderOf(float globalZ) {
    if (confinement_.maskDepth == 0 && confinement_.maskStep == MaskStep::Test) return globalZ;
    // If the first piece has z 2, content at z 5 in the same mask is sorted at 2 as well.
    if (!maskZ_) maskZ_ = globalZ;
    return *maskZ_;
}

// Has to be stable: raising a mask, its content and lowering it share one z, and only their order
// of addition keeps them right.
void DrawList::sort() {
    if (!std::ranges::is_sorted(commands_, {}, &DrawCommand::globalZ))
        std::ranges::stable_sort(commands_, {}, &DrawCommand::globalZ);
}

void DrawList::trimHidden() {
    Trimmer(commands_, vertices_, indices_, target_.worldSize, pixelsPerPoint_).trimHidden();
}

// A pixel that nothing has been drawn on stays empty under a blend that takes nothing of the source's own
// colour, so such a command needs to reach only where something was drawn before it.
void DrawList::keepToInk() {
    const Rect whole({}, target_.worldSize);
    const auto isWhole = [&](const Rect& rect) { return encloses(rect, whole); };
    const auto unite = [](Rect& into, const Rect& more) {
        if (more.width <= 0 || more.height <= 0) return;
        into = into.width > 0 && into.height > 0 ? into.united(more) : more;
    };
    Trimmer trimmer(commands_, vertices_, indices_, target_.worldSize, pixelsPerPoint_);
    for (DrawCommand& command : commands_) {
        // Custom code may draw anywhere, so the whole target counts as inked and no later command
        // can be trimmed.
        if (command.custom) {
            inked_ = changed_ = whole;
            return;
        }
        // Drawing into the stencil alone leaves the colours as they are.
        if (command.confinement.maskStep != MaskStep::Test) continue;
        const std::span indices(indices_.data() + command.firstIndex, command.indexCount);
        Vertex* base = vertices_.data() + command.baseVertex;
        // Starting from opposite extremes leaves a command without indices with a negative size,
        // not a box at the origin.
        Vec2 lowest = whole.size().toVec(), highest(0);
        for (const std::uint16_t index : indices) {
            lowest = glm::min(lowest, base[index].position);
            highest = glm::max(highest, base[index].position);
        }
        Rect seen = Rect(lowest, {highest.x - lowest.x, highest.y - lowest.y}).overlap(whole);
        if (const auto& clip = command.confinement.clip) {
            // Clips are in the framebuffer's pixels, so the viewport's offset comes off before
            // scaling: with the viewport at 100 and 2 pixels per point, a clip at 140 starts at 20
            // in the world.
            const Vec2 corner =
                Vec2(clip->x - target_.viewport.x, clip->y - target_.viewport.y) / pixelsPerPoint_;
            seen = seen.overlap(
                {corner, Size(clip->width / pixelsPerPoint_.x, clip->height / pixelsPerPoint_.y)});
        }
        if (command.blend.source != BlendFactor::Zero) {
            unite(changed_, seen);
            unite(inked_, seen);
            continue;
        }
        // What only scales the pixels changes none that are empty.
        unite(changed_, seen.overlap(inked_));
        if (isWhole(inked_)) continue;
        // `inked_` does not grow here. A fade over the full target, with ink only from x = 10 to
        // 30, needs to reach no further than that.
        trimmer.keepWithin(command, inked_);
    }
}

Sampling DrawList::samplingOf(const Material& material, std::span<const Vertex> vertices) const {
    const bool opaque =
        (!material.texture || material.texture->coverage().solid) && opaqueReplaces(material) &&
        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    return {.blended = !opaque};
}

// Whether a source pixel of all zeros leaves the target as it is.
bool DrawList::skipsEmptyPixels(const Material& material) const {
    // The blend adds source times its factor to target times `kept`. A source of zeros makes the
    // first part 0 and `kept` 1 for both factors. A shader may turn empty texels into something
    // else, so it rules this out.
    const BlendFactor kept = material.blend.destination;
    return !material.shader && confinement_.equation == BlendEquation::Add &&
           confinement_.maskStep == MaskStep::Test &&
           (kept == BlendFactor::OneMinusSrcAlpha || kept == BlendFactor::One);
}

// Whether an opaque source pixel simply takes the target's place.
bool DrawList::opaqueReplaces(const Material& material) const {
    // At full alpha both blends weigh the source by 1 and the target by 0, so switching blending
    // off gives the same pixel.
    return !material.shader && confinement_.equation == BlendEquation::Add &&
           (material.blend == BlendFunc::premultiplied() || material.blend == BlendFunc::straight());
}

bool DrawList::isOnWholePixels(const Placement& placement, const Rect& area) const {
    const Vec2 origin = placement.origin * pixelsPerPoint_;
    const Vec2 step = glm::abs(Vec2(placement.column.x, placement.row.y) * pixelsPerPoint_);
    // Adds the origin's distance from the grid to the error in step gathered by the farthest
    // texel. A step of 1.00001 over 300 texels drifts 0.003 pixels and passes the limit of about
    // 0.0039; 1.00002 drifts 0.006 and fails.
    const Vec2 shift =
        glm::abs(origin - glm::round(origin)) + glm::abs(step - 1.0f) * Vec2(area.maxX(), area.maxY());
    return shift.x < unnoticedShift && shift.y < unnoticedShift;
}

// Tests the corners' bounding box against the current clip. A box that only touches an edge is
// unseen; a turned quad may pass though it misses.
bool DrawList::isSeen(const Vertex* corners) const {
    const auto [a, b, c, d] =
        std::tie(corners[0].position, corners[1].position, corners[2].position, corners[3].position);
    const Vec2 low = glm::min(glm::min(a, b), glm::min(c, d));
    const Vec2 high = glm::max(glm::max(a, b), glm::max(c, d));
    return high.x > visible_.x && high.y > visible_.y && low.x < visible_.maxX() && low.y < visible_.maxY();
}

void DrawList::pushClip(const Rect& worldRect) {
    const bool finite = std::isfinite(worldRect.maxX()) && std::isfinite(worldRect.maxY());
    // An infinite or NaN edge gives an empty clip, which hides everything. It is pushed all the
    // same, so that the matching `popClip` does not remove an outer one.
    clips_.push_back(finite ? worldRect.overlap(clips_.empty() ? visible_ : clips_.back()) : Rect());
    updateClip();
}

void DrawList::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    updateClip();
}

void DrawList::updateClip() {
    visible_ = clips_.empty() ? Rect({}, target_.worldSize) : clips_.back();
    confinement_.clip.reset();
    if (clips_.empty()) return;
    // Rectangles that do not meet can overlap to a negative size. Emptying it keeps a clip of size
    // 0, which hides everything, whereas no clip would show everything.
    if (visible_.width <= 0 || visible_.height <= 0) visible_ = {};
    // Conversion to integers cuts off the fraction, so the nudge saves products that rounding left
    // just short: 99.999 becomes 100, while 99.9 still becomes 99.
    const glm::ivec2 corner(visible_.origin() * pixelsPerPoint_ + unnoticedShift);
    const glm::ivec2 size(visible_.size().toVec() * pixelsPerPoint_ + unnoticedShift);
    confinement_.clip = {target_.viewport.x + corner.x, target_.viewport.y + corner.y, size.x, size.y};
}

void DrawList::setMask(MaskStep step, int depth) {
    confinement_.maskStep = step;
    confinement_.maskDepth = depth;
    // Only leaving the outermost mask releases the z, so nested masks stay in the order of the one
    // around them.
    if (step == MaskStep::Test && depth == 0) maskZ_.reset();
}

} // namespace kovra
