/*
 * Turns a TMX file into a tree of nodes: the map holds layers, and each layer holds a sprite per
 * filled cell. `create` parses the text, reads the tile sets with their textures, then lets
 * `addLayers` decode each layer's numbers and look them up in those sets. Any step that fails
 * makes the whole map fail, so a partly built map is not returned. The elements belong to the XML
 * document, which must outlive the reading.
 */
#include "engine/scene/TileMap.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Numbers.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <map>
#include <sstream>
#include <tinyxml2.h>

namespace kovra {
namespace {

using Element = tinyxml2::XMLElement;

// The top bits of a tile's number.
constexpr unsigned flippedXBit = 1u << 31;
constexpr unsigned flippedYBit = 1u << 30;
// Masks off the top four bits, so the flips do not disturb the lookup.
constexpr unsigned numberBits = (1u << 28) - 1;

std::vector<const Element*> childrenNamed(const Element* parent, const char* name) {
    std::vector<const Element*> children;
    for (auto* child = parent->FirstChildElement(name); child; child = child->NextSiblingElement(name))
        children.push_back(child);
    return children;
}

std::string textOf(const char* text) {
    return text ? text : "";
}

Size tileSizeOf(const Element* element) {
    return {element->IntAttribute("tilewidth"), element->IntAttribute("tileheight")};
}

struct TileSet {
    Texture* texture;
    Size tile;
    float margin;
    float spacing;

    Rect rectOf(unsigned index) const {
        const Vec2 pitch = tile.toVec() + spacing;
        // The last column has no gap after it, hence the added spacing. A texture 136 wide with
        // tiles of 32, margin 1 and spacing 2 has 136 / 34 = 4 columns, and index 5 lies at (35,
        // 35). At least one column is assumed, as the next line divides by it.
        const int columns = std::max(truncateToInt((texture->width() - 2 * margin + spacing) / pitch.x), 1);
        return {margin + pitch * Vec2(index % columns, index / columns), tile};
    }
};

// By the number of their first tile.
using TileSets = std::map<unsigned, TileSet>;

std::optional<TileSets> readTileSets(const Element* map, const std::string& folder) {
    TileSets sets;
    for (const Element* set : childrenNamed(map, "tileset")) {
        const Element* image = set->FirstChildElement("image");
        Texture* texture =
            image ? TextureCache::instance().load(folder + textOf(image->Attribute("source"))) : nullptr;
        const Size tile = tileSizeOf(set);
        // Tiles under one pixel are refused, which also keeps the pitch in `rectOf` above zero.
        if (!texture || tile.width < 1 || tile.height < 1) return std::nullopt;
        sets[set->UnsignedAttribute("firstgid", 1)] = {texture, tile,
                                                       static_cast<float>(set->UnsignedAttribute("margin")),
                                                       static_cast<float>(set->UnsignedAttribute("spacing"))};
    }
    return sets;
}

std::optional<std::vector<unsigned>> readTileNumbers(const Element* data) {
    if (!data) return std::nullopt;
    std::vector<unsigned> numbers;
    if (data->Attribute("encoding", "csv")) {
        std::istringstream fields(textOf(data->GetText()));
        // `strtoul` skips leading white space, so line breaks between the rows do no harm.
        for (std::string field; std::getline(fields, field, ',');)
            numbers.push_back(static_cast<unsigned>(std::strtoul(field.c_str(), nullptr, 10)));
    } else if (data->Attribute("encoding")) {
        // Any other encoding is refused rather than read as an empty layer.
        return std::nullopt;
    }
    for (const Element* tile : childrenNamed(data, "tile")) numbers.push_back(tile->UnsignedAttribute("gid"));
    return numbers;
}

// Null for an empty cell.
Sprite* makeTile(unsigned number, const TileSets& sets) {
    // Finds the first set that starts beyond the number; the one before it owns the tile. With
    // sets starting at 1 and 101, number 105 is index 4 of the second.
    const auto after = sets.upper_bound(number & numberBits);
    if ((number & numberBits) == 0 || after == sets.begin()) return nullptr;
    const auto& [first, set] = *std::prev(after);
    Sprite* tile =
        Sprite::createWithFrame(SpriteFrame::of(set.texture, set.rectOf((number & numberBits) - first)));
    // Anchored at its lower left corner, the tile can take its cell's corner as its position.
    tile->setAnchor({0, 0});
    tile->setFlippedX(number & flippedXBit);
    tile->setFlippedY(number & flippedYBit);
    return tile;
}

bool addLayers(Node* target, const Element* map, const TileSets& sets) {
    const int columns = map->IntAttribute("width");
    const int rows = map->IntAttribute("height");
    const Vec2 cell = tileSizeOf(map).toVec();
    if (columns < 1 || rows < 1) return false;
    target->setContentSize({columns * cell.x, rows * cell.y});

    for (const Element* element : childrenNamed(map, "layer")) {
        const auto numbers = readTileNumbers(element->FirstChildElement("data"));
        // The count must match exactly, since a cell's place follows from its index alone.
        if (!numbers || numbers->size() != static_cast<size_t>(columns) * rows) return false;
        Node* layer = Node::create();
        for (size_t i = 0; i < numbers->size(); ++i) {
            Sprite* tile = makeTile((*numbers)[i], sets);
            if (!tile) continue;
            // The file lists rows from the top, while y grows upwards here. With 3 columns and 2
            // rows, index 4 is column 1 of the bottom row, y 0.
            tile->setPosition(Vec2(i % columns, rows - 1 - i / columns) * cell);
            layer->addChild(tile);
        }
        layer->setName(textOf(element->Attribute("name")));
        layer->setVisible(element->BoolAttribute("visible", true));
        // Lets the layer's opacity reach its tiles, as the layer itself draws nothing.
        layer->setCascadesOpacity(true);
        layer->setOpacity(truncateToInt(255 * element->FloatAttribute("opacity", 1)));
        target->addChild(layer);
    }
    return true;
}

} // namespace

TileMap* TileMap::create(const std::string& file) {
    const std::optional<std::string> text = Files::read(file);
    if (!text) return nullptr;
    tinyxml2::XMLDocument document;
    document.Parse(text->data(), text->size());
    const Element* root = document.Error() ? nullptr : document.FirstChildElement("map");
    const std::optional<TileSets> sets = root ? readTileSets(root, Files::folderOf(file)) : std::nullopt;
    auto* map = make<TileMap>();
    if (sets && addLayers(map, root, *sets)) return map;
    reportMissing("tile map", file, "damaged, or stored in an unknown way");
    return nullptr;
}

} // namespace kovra
