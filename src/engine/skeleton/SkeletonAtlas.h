// Named rectangles on picture pages. Reading an atlas touches no texture, so a worker may do it; the pages
// get theirs from `loadPages`, on the drawing thread.
#pragma once

#include "engine/base/Object.h"
#include "engine/math/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

class Texture;

struct AtlasPage {
    std::string path;
    Ref<Texture> texture;
};

// In pixels. The picture may have been trimmed: `offset` is where what is left lies in the original, from its
// bottom left corner.
struct AtlasRegion {
    std::shared_ptr<const AtlasPage> page;
    Vec2 origin; // y counted from the page's first row
    Vec2 size;
    Vec2 originalSize;
    Vec2 offset;
    bool rotated = false; // stored a quarter turn counter-clockwise

    Rect areaOnPage() const { return {origin, rotated ? Size(size.y, size.x) : Size(size.x, size.y)}; }
    // The page pixel for a fraction of the region's width and height, counted from its top left corner.
    Vec2 pixelAt(Vec2 fraction) const;
};

class SkeletonAtlas {
public:
    // Both give null when there is no page or a page's description is broken.
    static std::shared_ptr<SkeletonAtlas> load(const std::string& file);
    static std::shared_ptr<SkeletonAtlas> parse(std::string_view text, const std::string& folder);

    // Cheap once it has succeeded.
    bool loadPages();
    std::vector<std::string> pagePaths() const;
    const AtlasRegion* findRegion(const std::string& name) const;

    // Textures that stand in for the page files of those names. The map does not keep them alive.
    static void addNamedTexture(const std::string& name, Texture* texture);
    static Texture* namedTexture(const std::string& name);
    static void removeNamedTexture(const std::string& name);
    static void clearNamedTextures();
    // The named texture, else the cache's.
    static Texture* pageTexture(const std::string& path);

private:
    std::vector<std::shared_ptr<AtlasPage>> pages_;
    std::multimap<std::string, AtlasRegion> regions_;
};

} // namespace kovra
