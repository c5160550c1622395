// Packs pictures onto pages, in rows from the tallest down. Equal pictures share one place.
#pragma once

#include "baker/drawing/Bitmap.h"

#include <vector>

namespace kovra::baker {

struct Atlas {
    struct Spot {
        size_t page = 0;
        glm::ivec2 corner{};
    };

    std::vector<Bitmap> pages;
    // One for each picture, in the order given.
    std::vector<Spot> spots;
};

Atlas packAtlas(const std::vector<Bitmap>& pictures);

} // namespace kovra::baker
