// An orthogonal map of tiles from a TMX file whose layers are stored as CSV or as tile elements.
// Each layer is a child named as in the file, and each tile a sprite in it.
#pragma once

#include "engine/scene/Node.h"

namespace kovra {

class TileMap : public Node {
public:
    // Null, with a log line, when the file or a tile set's picture is missing or damaged.
    static TileMap* create(const std::string& file);
};

} // namespace kovra
