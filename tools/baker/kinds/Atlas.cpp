#include "baker/kinds/Atlas.h"

#include <algorithm>
#include <numeric>

namespace kovra::baker {

namespace {

constexpr int kGap = 2;
constexpr int kWidestPage = 2048;
constexpr int kTallestPage = 4096;
// The game leaves out a tile of this side that is empty together with the ring of pixels round it. A picture
// with nothing in it is put in such a tile, so that a part stretched over a wide box costs nothing to draw.
constexpr int kSkippedTile = 32;
constexpr glm::ivec2 kEmptyRoom(2 * kSkippedTile + 2);

bool isEmpty(const Bitmap& picture) {
    return std::ranges::all_of(picture.pixels(), [](uint32_t pixel) { return pixel == 0; });
}

bool goesInEmptyTile(const Bitmap& picture) {
    return glm::all(glm::lessThanEqual(picture.size(), glm::ivec2(kSkippedTile))) && isEmpty(picture);
}

glm::ivec2 roomOf(const Bitmap& picture) {
    return (goesInEmptyTile(picture) ? kEmptyRoom : picture.size()) + kGap;
}

// The corner of the first whole tile in the room, whose ring of pixels also lies in the room.
glm::ivec2 emptyTileIn(glm::ivec2 room) {
    return (room + kSkippedTile) / kSkippedTile * kSkippedTile;
}

bool areEqual(const Bitmap& a, const Bitmap& b) {
    return a.size() == b.size() && std::ranges::equal(a.pixels(), b.pixels());
}

int pageWidthFor(const std::vector<Bitmap>& pictures) {
    double area = 0;
    int widest = 0;
    for (const Bitmap& picture : pictures) {
        area += double(picture.size().x + kGap) * (picture.size().y + kGap);
        widest = std::max(widest, picture.size().x);
    }
    return std::max(widest + 2 * kGap, std::min(kWidestPage, int(std::sqrt(area) * 1.2)));
}

} // namespace

Atlas packAtlas(const std::vector<Bitmap>& pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return roomOf(pictures[i]).y; });

    Atlas atlas{{}, std::vector<Atlas::Spot>(pictures.size())};
    const int width = pageWidthFor(pictures);
    std::vector<glm::ivec2> pageSizes{glm::ivec2(kGap)};
    std::vector<size_t> placed;
    glm::ivec2 pen(kGap);
    for (const size_t i : order) {
        const auto twin =
            std::ranges::find_if(placed, [&](size_t k) { return areEqual(pictures[k], pictures[i]); });
        if (twin != placed.end()) {
            atlas.spots[i] = atlas.spots[*twin];
            continue;
        }
        const glm::ivec2 room = roomOf(pictures[i]);
        if (pen.x + room.x > width) pen = {kGap, pageSizes.back().y};
        if (pen.y + room.y > kTallestPage && pen.y > kGap) pen = pageSizes.emplace_back(kGap);
        atlas.spots[i] = {pageSizes.size() - 1, goesInEmptyTile(pictures[i]) ? emptyTileIn(pen) : pen};
        pageSizes.back() = glm::max(pageSizes.back(), pen + room);
        pen.x += room.x;
        placed.push_back(i);
    }
    for (const glm::ivec2& size : pageSizes) atlas.pages.emplace_back(size);
    for (const size_t i : placed)
        Canvas(atlas.pages[atlas.spots[i].page]).draw(pictures[i], atlas.spots[i].corner);
    return atlas;
}

} // namespace kovra::baker
