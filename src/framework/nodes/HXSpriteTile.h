// A sprite that fills a rectangle by repeating a small picture. The repeating is a setting of the texture,
// which every other user of the file shares.
#pragma once

#include "framework/nodes/HXSprite.h"

namespace kovra {

class HXSpriteTile : public HXSprite {
public:
    // Null when the picture is missing.
    static HXSpriteTile* create(const std::string& file, const Rect& rect) {
        auto* sprite = make<HXSpriteTile>();
        if (!sprite->initWithFile(file, rect)) return nullptr;
        sprite->texture()->setRepeating(true);
        return sprite;
    }
};

} // namespace kovra
