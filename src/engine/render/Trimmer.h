// Cuts away, from a draw list's sorted commands, what would change no pixel: what opaque rectangles drawn
// later hide, and what a command draws beyond the only part of the target that it can change. Its rule is
// that each pixel is drawn just as it would have been, or not at all: cuts fall on whole pixels wherever
// moved corners could round a texture's pixels differently, and a corner that moves carries its texture
// coordinate with it.
#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <vector>

namespace kovra {

class Trimmer {
public:
    // Borrows the list's buffers for as long as it lives.
    Trimmer(std::vector<DrawCommand>& commands, std::vector<Vertex>& vertices,
            std::vector<std::uint16_t>& indices, Size worldSize, Vec2 pixelsPerPoint)
        : commands_(commands), vertices_(vertices), indices_(indices), worldSize_(worldSize),
          pixelsPerPoint_(pixelsPerPoint) {}

    // Cuts away what later opaque rectangles hide.
    void trimHidden();
    // Leaves out of the command what lies outside this rectangle of the world once it is rounded out to whole
    // pixels. An empty rectangle leaves out all of it.
    void keepWithin(DrawCommand& command, const Rect& area);

private:
    struct Box;
    // A quad that is to be added to a command.
    struct Patch {
        size_t command;
        std::array<Vertex, 4> corners;
    };

    void trimQuad(Vertex* corners, const std::vector<Box>& covers, bool cuts) const;
    void trimTurnedQuad(Vertex* corners, const std::vector<Box>& covers) const;
    void keepInside(Vertex* corners, const Box& box, bool cuts) const;
    void cutHoles(Vertex* corners, const std::vector<Box>& covers, const DrawCommand& command,
                  std::vector<Patch>& patches) const;
    void cutBand(Vertex* corners, const std::vector<Box>& covers, const DrawCommand& command,
                 std::vector<Patch>& patches) const;
    void addPatches(std::vector<Patch>& patches);
    static void moveEdges(Vertex* corners, const Box& whole, const Box& kept);

    std::vector<DrawCommand>& commands_;
    std::vector<Vertex>& vertices_;
    std::vector<std::uint16_t>& indices_;
    Size worldSize_;
    Vec2 pixelsPerPoint_;
};

} // namespace kovra
