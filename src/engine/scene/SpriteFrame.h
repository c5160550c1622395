// A named part of a sprite sheet, and the cache that knows the sheets' parts by name.
#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace kovra {

struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;            // pixels of the texture, y from the top; the size is that of the upright part
    bool rotated = false; // the part lies on the sheet turned a quarter clockwise
    Vec2 offset;          // of the part's centre from that of the untrimmed picture
    Size size;            // of the untrimmed picture

    static SpriteFrame of(Texture* texture, const Rect& rect);
    static SpriteFrame whole(Texture* texture);
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Reads a property list whose "frames" maps names to "frame", "rotated", "offset" and
    // "sourceSize". Without an image, the .png of the list's own name is used.
    bool addSheet(const std::string& listFile, const std::string& imageFile = "");
    void add(const std::string& name, SpriteFrame frame);
    // Null for an unknown name.
    const SpriteFrame* find(const std::string& name) const;
    void clear() { frames_.clear(); }

private:
    std::unordered_map<std::string, SpriteFrame> frames_;
};

} // namespace kovra
