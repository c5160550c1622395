#include "engine/render/Trimmer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kovra {

// In world units, the low corner and the high one.
struct Trimmer::Box {
    Vec2 low, high;

    bool holds(Vec2 point) const {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
};

namespace {

// Fewer covers than this are looked at, the largest first; a frame has few that matter.
constexpr size_t mostCovers = 16;
// A quad gets at most this many holes where covers lie inside it. A hole in a plain rectangle costs up to
// three more quads and must be this large; a band across a column costs one.
constexpr int mostHoles = 4;
constexpr float smallestHole = 128 * 128;
constexpr float smallestBand = 64 * 64;

// All four corners carry the same colour, bit for bit.
bool isEvenlyColoured(const Vertex* c) {
    const auto bits = [c](int i) { return std::bit_cast<std::uint32_t>(c[i].color); };
    return bits(0) == bits(1) && bits(0) == bits(2) && bits(0) == bits(3);
}

// The corners of a quad as the draw list records them, when it is an upright rectangle whose texture
// coordinates and colour vary along the axes alone, so that a straight cut leaves the rest of it exactly as
// it was.
bool isPlainRectangle(const Vertex* c) {
    return c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
           c[0].position.x == c[2].position.x && c[1].position.x == c[3].position.x &&
           c[0].texCoord.y == c[1].texCoord.y && c[2].texCoord.y == c[3].texCoord.y &&
           c[0].texCoord.x == c[2].texCoord.x && c[1].texCoord.x == c[3].texCoord.x && isEvenlyColoured(c);
}

// Its texture lies on it by one affine map, so any point of it may become a corner.
bool isEvenParallelogram(const Vertex* c) {
    const auto near = [](Vec2 a, Vec2 b, float tolerance) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(tolerance)));
    };
    return near(c[0].position + c[3].position, c[1].position + c[2].position, 1.0f / 64) &&
           near(c[0].texCoord + c[3].texCoord, c[1].texCoord + c[2].texCoord, 1.0f / 65536) &&
           isEvenlyColoured(c);
}

// Its texture lies on it by one affine map, though it may not be a parallelogram: the map that three corners
// give takes the fourth where it lies.
bool isAffine(const Vertex* c) {
    const Vec2 u = c[1].position - c[0].position, v = c[2].position - c[0].position;
    const float area = u.x * v.y - u.y * v.x;
    if (std::abs(area) < 1e-6f) return false;
    const Vec2 w = c[3].position - c[0].position;
    const float s = (w.x * v.y - w.y * v.x) / area, t = (u.x * w.y - u.y * w.x) / area;
    const Vec2 expected =
        c[0].texCoord + (c[1].texCoord - c[0].texCoord) * s + (c[2].texCoord - c[0].texCoord) * t;
    return glm::all(glm::lessThanEqual(glm::abs(expected - c[3].texCoord), Vec2(1.0f / 65536))) &&
           isEvenlyColoured(c);
}

// The corners of a quad in turn round it.
constexpr int roundQuad[] = {0, 1, 3, 2};

bool isQuadAt(std::span<const std::uint16_t> indices, size_t at) {
    if (at + std::size(DrawCommand::quadIndices) > indices.size()) return false;
    for (size_t i = 0; i < std::size(DrawCommand::quadIndices); ++i)
        if (indices[at + i] != indices[at] + DrawCommand::quadIndices[i]) return false;
    return true;
}

void collapse(Vertex* corners) {
    for (int i = 1; i < 4; ++i) corners[i] = corners[0];
}

} // namespace

// Moves each corner of a plain rectangle to its new edge, and its texture coordinate along with it.
void Trimmer::moveEdges(Vertex* corners, const Box& whole, const Box& kept) {
    for (int axis = 0; axis < 2; ++axis) {
        const float from = whole.low[axis], to = whole.high[axis];
        if (kept.low[axis] == from && kept.high[axis] == to) continue;
        float lowTex = 0, highTex = 0;
        for (int i = 0; i < 4; ++i)
            (corners[i].position[axis] == from ? lowTex : highTex) = corners[i].texCoord[axis];
        for (int i = 0; i < 4; ++i) {
            const bool low = corners[i].position[axis] == from;
            const float edge = low ? kept.low[axis] : kept.high[axis];
            corners[i].position[axis] = edge;
            if (edge != (low ? from : to))
                corners[i].texCoord[axis] = lowTex + (highTex - lowTex) * (edge - from) / (to - from);
        }
    }
}

// From the last command back, so that each is cut by the opaque rectangles drawn after it: `covers` holds the
// whole pixels that they are certain to fill, `everyCover` the rectangles themselves, which a band rounds for
// itself.
void Trimmer::trimHidden() {
    std::vector<Box> covers, everyCover;
    std::vector<Patch> patches;
    const Vec2 world = worldSize_.toVec();
    for (auto command = commands_.rbegin(); command != commands_.rend(); ++command) {
        // A custom command may read what lies beneath it.
        if (command->custom) {
            covers.clear();
            everyCover.clear();
            continue;
        }
        const bool seen = command->confinement.maskStep == MaskStep::Test;
        const bool covering =
            !command->sampling.blended && !command->shader && command->confinement == Confinement();
        const std::span indices(indices_.data() + command->firstIndex, command->indexCount);
        Vertex* base = vertices_.data() + command->baseVertex;
        std::vector<Box> added, addedWhole;
        for (size_t at = 0; at + 3 <= indices.size();) {
            const bool quad = command->onlyQuads && isQuadAt(indices, at);
            const bool plain = quad && isPlainRectangle(base + indices[at]);
            // Turned quads under a shader are left to the test for whole triangles below.
            if (quad && (plain || !command->shader)) {
                Vertex* corners = base + indices[at];
                const Box whole{glm::min(corners[0].position, corners[3].position),
                                glm::max(corners[0].position, corners[3].position)};
                if (seen && !everyCover.empty()) {
                    // A plain rectangle is cut on whole pixels where moved corners cannot round a texture's
                    // pixels differently; any other quad loses an end by sliding its corners along its sides.
                    const bool cuts = !command->texture || !command->sampling.filtered;
                    if (plain) trimQuad(corners, covers, cuts);
                    if (plain && cuts) cutHoles(corners, covers, *command, patches);
                    if ((!plain || !cuts) && !command->shader) trimTurnedQuad(corners, covers);
                    if (!plain && !command->shader) cutBand(corners, everyCover, *command, patches);
                }
                if (plain && covering) {
                    // Only the pixels that lie wholly inside are certain to be filled.
                    const Box inner{
                        glm::ceil(glm::max(whole.low, Vec2(0)) * pixelsPerPoint_) / pixelsPerPoint_,
                        glm::floor(glm::min(whole.high, world) * pixelsPerPoint_) / pixelsPerPoint_};
                    if (inner.high.x > inner.low.x && inner.high.y > inner.low.y) added.push_back(inner);
                    addedWhole.push_back({glm::max(whole.low, Vec2(0)), glm::min(whole.high, world)});
                }
                at += std::size(DrawCommand::quadIndices);
                continue;
            }
            if (seen && std::ranges::any_of(covers, [&](const Box& cover) {
                    return cover.holds(base[indices[at]].position) &&
                           cover.holds(base[indices[at + 1]].position) &&
                           cover.holds(base[indices[at + 2]].position);
                }))
                indices_[command->firstIndex + at + 1] = indices_[command->firstIndex + at + 2] = indices[at];
            at += 3;
        }
        // What comes before is not drawn at all.
        if (command->hidesAllBefore) break;
        covers.insert(covers.end(), added.begin(), added.end());
        everyCover.insert(everyCover.end(), addedWhole.begin(), addedWhole.end());
        if (covers.size() > mostCovers) {
            std::ranges::sort(covers, std::greater(), [](const Box& box) {
                const Vec2 size = box.high - box.low;
                return size.x * size.y;
            });
            covers.resize(mostCovers);
        }
    }
    addPatches(patches);
}

// Cuts holes into a plain rectangle where covers lie inside it. What is left is drawn as rectangles round
// each hole, cut on whole pixels as `trimQuad` cuts; the first takes the quad's place, the others wait in
// `patches`.
void Trimmer::cutHoles(Vertex* corners, const std::vector<Box>& covers, const DrawCommand& command,
                       std::vector<Patch>& patches) const {
    if (corners[1].position == corners[0].position) return;
    const size_t room =
        DrawCommand::mostVertices -
        std::min(DrawCommand::mostVertices, vertices_.size() - command.baseVertex + 4 * patches.size());
    const Vec2 world = worldSize_.toVec();
    const Box whole{glm::min(corners[0].position, corners[3].position),
                    glm::max(corners[0].position, corners[3].position)};
    std::vector<Box> parts{whole};
    int holes = 0;
    for (const Box& cover : covers) {
        if (holes == mostHoles || 4 * (parts.size() + 3) > room) break;
        std::vector<Box> left;
        bool cut = false;
        for (const Box& part : parts) {
            // What lies off the target is never drawn.
            const Box shown{glm::max(part.low, Vec2(0)), glm::min(part.high, world)};
            const Box hole{glm::max(shown.low, cover.low), glm::min(shown.high, cover.high)};
            const Vec2 size = (hole.high - hole.low) * pixelsPerPoint_;
            if (size.x <= 0 || size.y <= 0 || size.x * size.y < smallestHole) {
                left.push_back(part);
                continue;
            }
            cut = true;
            // Below the hole and above it, each as wide as the part, then beside it.
            if (hole.low.y > shown.low.y) left.push_back({part.low, {part.high.x, hole.low.y}});
            if (hole.high.y < shown.high.y) left.push_back({{part.low.x, hole.high.y}, part.high});
            if (hole.low.x > shown.low.x)
                left.push_back({{part.low.x, hole.low.y}, {hole.low.x, hole.high.y}});
            if (hole.high.x < shown.high.x)
                left.push_back({{hole.high.x, hole.low.y}, {part.high.x, hole.high.y}});
        }
        parts = std::move(left);
        holes += cut;
    }
    if (holes == 0) return;
    const size_t index = static_cast<size_t>(&command - commands_.data());
    Patch original{index};
    std::copy(corners, corners + 4, original.corners.begin());
    if (parts.empty()) return collapse(corners);
    for (size_t i = 0; i < parts.size(); ++i) {
        Patch patch = original;
        moveEdges(patch.corners.data(), whole, parts[i]);
        if (i == 0)
            std::ranges::copy(patch.corners, corners);
        else
            patches.push_back(patch);
    }
}

// A quad with upright sides, such as a column of a picture that waves bend, gets holes across it where covers
// stacked one on another reach over its whole width. What is left is drawn as the quads between the holes,
// whose new corners carry the texture at the points where they lie.
void Trimmer::cutBand(Vertex* corners, const std::vector<Box>& covers, const DrawCommand& command,
                      std::vector<Patch>& patches) const {
    const Vertex &bottomLeft = corners[0], &bottomRight = corners[1], &topLeft = corners[2],
                 &topRight = corners[3];
    if (!isAffine(corners) || bottomLeft.position.x != topLeft.position.x ||
        bottomRight.position.x != topRight.position.x || bottomLeft.position.x >= bottomRight.position.x ||
        bottomLeft.position.y >= topLeft.position.y)
        return;
    if (vertices_.size() - command.baseVertex + 4 * (patches.size() + mostHoles) > DrawCommand::mostVertices)
        return;
    const Vec2 world = worldSize_.toVec();
    const float left = std::max(bottomLeft.position.x, 0.0f),
                right = std::min(bottomRight.position.x, world.x);
    // Between its slanting ends the quad is a rectangle.
    const float low = std::max({bottomLeft.position.y, bottomRight.position.y, 0.0f});
    const float high = std::min({topLeft.position.y, topRight.position.y, world.y});
    std::vector<std::pair<float, float>> spans;
    for (const Box& cover : covers)
        if (cover.low.x <= left && cover.high.x >= right && cover.high.y > low && cover.low.y < high)
            spans.emplace_back(std::max(cover.low.y, low), std::min(cover.high.y, high));
    std::ranges::sort(spans);
    // Runs of covers that touch or overlap, the longest first; only whole pixels inside them are certain.
    std::vector<std::pair<float, float>> runs;
    for (const auto& span : spans) {
        if (!runs.empty() && span.first <= runs.back().second)
            runs.back().second = std::max(runs.back().second, span.second);
        else
            runs.push_back(span);
    }
    for (auto& [from, to] : runs) {
        from = std::ceil(from * pixelsPerPoint_.y) / pixelsPerPoint_.y;
        to = std::floor(to * pixelsPerPoint_.y) / pixelsPerPoint_.y;
    }
    std::erase_if(runs, [&](const auto& run) {
        return (right - left) * (run.second - run.first) * pixelsPerPoint_.x * pixelsPerPoint_.y <
               smallestBand;
    });
    if (runs.empty()) return;
    std::ranges::sort(runs, std::greater(), [](const auto& run) { return run.second - run.first; });
    runs.resize(std::min<size_t>(runs.size(), mostHoles));
    std::ranges::sort(runs);
    const auto along = [](const Vertex& from, const Vertex& to, float y) {
        const float share = (y - from.position.y) / (to.position.y - from.position.y);
        return Vertex{
            {from.position.x, y}, from.texCoord + (to.texCoord - from.texCoord) * share, from.color};
    };
    // The parts between the holes, from the bottom up; one that lies wholly off the target is left out.
    std::vector<std::array<Vertex, 4>> parts;
    std::array<Vertex, 2> floor{bottomLeft, bottomRight};
    for (const auto& [from, to] : runs) {
        if (from > 0 && std::min(floor[0].position.y, floor[1].position.y) < from)
            parts.push_back(
                {floor[0], floor[1], along(bottomLeft, topLeft, from), along(bottomRight, topRight, from)});
        floor = {along(bottomLeft, topLeft, to), along(bottomRight, topRight, to)};
    }
    if (floor[0].position.y < world.y &&
        std::max(topLeft.position.y, topRight.position.y) > floor[0].position.y)
        parts.push_back({floor[0], floor[1], topLeft, topRight});
    if (parts.empty()) return collapse(corners);
    std::ranges::copy(parts.front(), corners);
    for (size_t i = 1; i < parts.size(); ++i)
        patches.push_back({static_cast<size_t>(&command - commands_.data()), parts[i]});
}

// Adds the quads to their commands, which keep their order.
void Trimmer::addPatches(std::vector<Patch>& patches) {
    if (patches.empty()) return;
    std::ranges::stable_sort(patches, {}, &Patch::command);
    std::vector<std::uint16_t> indices;
    indices.reserve(indices_.size() + patches.size() * std::size(DrawCommand::quadIndices));
    auto patch = patches.begin();
    for (size_t index = 0; index < commands_.size(); ++index) {
        DrawCommand& command = commands_[index];
        const size_t first = indices.size();
        indices.insert(indices.end(), indices_.begin() + command.firstIndex,
                       indices_.begin() + command.firstIndex + command.indexCount);
        for (; patch != patches.end() && patch->command == index; ++patch) {
            const size_t corner = vertices_.size() - command.baseVertex;
            vertices_.insert(vertices_.end(), patch->corners.begin(), patch->corners.end());
            for (const std::uint16_t step : DrawCommand::quadIndices) indices.push_back(corner + step);
        }
        command.firstIndex = first;
        command.indexCount = indices.size() - first;
    }
    indices_ = std::move(indices);
}

void Trimmer::keepWithin(DrawCommand& command, const Rect& area) {
    const std::span indices(indices_.data() + command.firstIndex, command.indexCount);
    Vertex* base = vertices_.data() + command.baseVertex;
    // Whole pixels round it.
    const Box box{glm::floor(area.origin() * pixelsPerPoint_) / pixelsPerPoint_,
                  glm::ceil(Vec2(area.maxX(), area.maxY()) * pixelsPerPoint_) / pixelsPerPoint_};
    const bool empty = area.width <= 0 || area.height <= 0;
    const bool cuts = !command.texture || !command.sampling.filtered;
    for (size_t at = 0; at + 3 <= indices.size();) {
        if (command.onlyQuads && isQuadAt(indices, at)) {
            Vertex* corners = base + indices[at];
            if (empty)
                collapse(corners);
            else
                keepInside(corners, box, cuts);
            at += std::size(DrawCommand::quadIndices);
            continue;
        }
        Vec2 low = base[indices[at]].position, high = low;
        for (size_t corner = at + 1; corner < at + 3; ++corner) {
            low = glm::min(low, base[indices[corner]].position);
            high = glm::max(high, base[indices[corner]].position);
        }
        if (empty || high.x <= box.low.x || high.y <= box.low.y || low.x >= box.high.x || low.y >= box.high.y)
            indices_[command.firstIndex + at + 1] = indices_[command.firstIndex + at + 2] = indices[at];
        at += 3;
    }
}

// Leaves out a quad that lies wholly outside the box and, when `cuts`, the part of a plain rectangle that
// does. The box lies on whole pixels.
void Trimmer::keepInside(Vertex* corners, const Box& box, bool cuts) const {
    Vec2 low = corners[0].position, high = low;
    for (int i = 1; i < 4; ++i) {
        low = glm::min(low, corners[i].position);
        high = glm::max(high, corners[i].position);
    }
    if (high.x <= box.low.x || high.y <= box.low.y || low.x >= box.high.x || low.y >= box.high.y)
        return collapse(corners);
    if (!cuts || !isPlainRectangle(corners)) return;
    moveEdges(corners, {low, high}, {glm::max(low, box.low), glm::min(high, box.high)});
}

// Leaves out an upright rectangle that a cover hides, and when `cuts`, the part that a cover hides where what
// is left is still a rectangle. Cuts fall on whole pixels, so each pixel is drawn just as before or not at
// all.
void Trimmer::trimQuad(Vertex* corners, const std::vector<Box>& covers, bool cuts) const {
    const Box whole{glm::min(corners[0].position, corners[3].position),
                    glm::max(corners[0].position, corners[3].position)};
    // What lies off the target is never drawn.
    Box shown{glm::max(whole.low, Vec2(0)), glm::min(whole.high, worldSize_.toVec())};
    Box kept = whole;
    for (const Box& cover : covers) {
        if (cover.holds(shown.low) && cover.holds(shown.high)) return collapse(corners);
        for (int axis = 0; axis < 2 && cuts; ++axis) {
            const int across = 1 - axis;
            if (cover.low[across] > shown.low[across] || cover.high[across] < shown.high[across]) continue;
            if (cover.low[axis] <= shown.low[axis] && cover.high[axis] > shown.low[axis])
                kept.low[axis] = shown.low[axis] = std::min(cover.high[axis], shown.high[axis]);
            else if (cover.high[axis] >= shown.high[axis] && cover.low[axis] < shown.high[axis])
                kept.high[axis] = shown.high[axis] = std::max(cover.low[axis], shown.low[axis]);
        }
    }
    moveEdges(corners, whole, kept);
}

// Cuts away the side of a turned quad that a cover hides when the cut leaves a quad: the cover must reach
// across the whole quad and past one end of it, and its edge must cross two opposite sides. The corners that
// it hides slide along those sides, so the texture lies on what is left exactly as it did.
void Trimmer::trimTurnedQuad(Vertex* corners, const std::vector<Box>& covers) const {
    if (!isEvenParallelogram(corners)) return;
    const Vec2 world = worldSize_.toVec();
    for (const Box& cover : covers) {
        Vec2 low = corners[0].position, high = low;
        for (int i = 1; i < 4; ++i) {
            low = glm::min(low, corners[i].position);
            high = glm::max(high, corners[i].position);
        }
        // What lies off the target is never drawn.
        const Box shown{glm::max(low, Vec2(0)), glm::min(high, world)};
        if (cover.holds(shown.low) && cover.holds(shown.high)) return collapse(corners);
        for (int axis = 0; axis < 2; ++axis) {
            const int across = 1 - axis;
            if (cover.low[across] > shown.low[across] || cover.high[across] < shown.high[across]) continue;
            // The side that stays, beyond `line`.
            float line;
            bool keepsHigh;
            if (cover.low[axis] <= shown.low[axis] && cover.high[axis] > shown.low[axis] &&
                cover.high[axis] < shown.high[axis]) {
                line = cover.high[axis];
                keepsHigh = true;
            } else if (cover.high[axis] >= shown.high[axis] && cover.low[axis] < shown.high[axis] &&
                       cover.low[axis] > shown.low[axis]) {
                line = cover.low[axis];
                keepsHigh = false;
            } else {
                continue;
            }
            const auto hidden = [&](int i) {
                return keepsHigh ? corners[i].position[axis] < line : corners[i].position[axis] > line;
            };
            int first = -1;
            for (int turn = 0; turn < 4 && first < 0; ++turn)
                if (hidden(roundQuad[turn]) && hidden(roundQuad[(turn + 1) % 4]) &&
                    !hidden(roundQuad[(turn + 2) % 4]) && !hidden(roundQuad[(turn + 3) % 4]))
                    first = turn;
            if (first < 0) continue;
            // Each hidden corner slides towards the neighbour on its other side, which is seen.
            const int pairs[2][2] = {{roundQuad[first], roundQuad[(first + 3) % 4]},
                                     {roundQuad[(first + 1) % 4], roundQuad[(first + 2) % 4]}};
            for (const auto& [moved, towards] : pairs) {
                Vertex& corner = corners[moved];
                const Vertex& seenEnd = corners[towards];
                const float share =
                    (line - corner.position[axis]) / (seenEnd.position[axis] - corner.position[axis]);
                corner.position += (seenEnd.position - corner.position) * share;
                corner.position[axis] = line;
                corner.texCoord += (seenEnd.texCoord - corner.texCoord) * share;
            }
            break;
        }
    }
}

} // namespace kovra
