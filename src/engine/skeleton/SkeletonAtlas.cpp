/*
 * Turns an atlas text into pages and named regions, and gives the pages their textures in a later
 * step. `parse` goes through the text once, and a blank line makes the next text line a page. A
 * region shares its page object, so the texture that `loadPages` puts there is seen through the
 * region too. Named textures sit in one map for the whole process and are asked before the texture
 * cache.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Numbers.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>

namespace kovra {
namespace {

// A line with a colon and a value is a property when its name is listed here; otherwise it opens a
// region. That is why names that `setProperty` ignores, such as "filter", are listed too.
constexpr std::array<std::string_view, 11> propertyNames{"size", "format", "filter", "repeat", "rotate", "xy",
                                                         "orig", "offset", "index",  "split",  "pad"};

std::map<std::string, Weak<Texture>>& namedTextures() {
    static std::map<std::string, Weak<Texture>> textures;
    return textures;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Removes and returns what stands before the separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // The last piece has no separator behind it, so the cut stops at the end of the text.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

Vec2 readPair(std::string_view text) {
    const float x = parseFloat(takeUntil(text, ','));
    return {x, parseFloat(text)};
}

void setProperty(AtlasRegion& region, std::string_view name, std::string_view value) {
    if (name == "rotate") region.rotated = trimmed(value) == "true";
    if (name == "xy") region.origin = readPair(value);
    if (name == "size") region.size = readPair(value);
    if (name == "orig") region.originalSize = readPair(value);
    if (name == "offset") region.offset = readPair(value);
}

} // namespace

Vec2 AtlasRegion::pixelAt(Vec2 fraction) const {
    // A region of 30 by 50 stored turned at (10, 20) covers 50 by 30 on the page: fraction (0, 0)
    // gives (10, 50), and (1, 0) gives (10, 20).
    return origin + areaOnPage().size().toVec() * (rotated ? Vec2(fraction.y, 1 - fraction.x) : fraction);
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::load(const std::string& file) {
    const auto text = Files::read(file, "atlas");
    if (!text) return nullptr;
    auto atlas = parse(*text, Files::folderOf(file));
    if (!atlas) reportMissing("atlas", file, "damaged");
    return atlas;
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::parse(std::string_view text, const std::string& folder) {
    auto atlas = std::make_shared<SkeletonAtlas>();
    bool pageFollows = true;
    AtlasRegion* region = nullptr;
    while (!text.empty()) {
        const std::string line(takeUntil(text, '\n'));
        std::string_view value = line;
        const std::string_view name = takeUntil(value, ':');
        if (line.empty()) {
            pageFollows = true;
        } else if (std::exchange(pageFollows, false)) {
            const std::string path = Files::isAbsolute(line) ? line : folder + line;
            atlas->pages_.push_back(std::make_shared<AtlasPage>(AtlasPage{path}));
            region = nullptr;
        } else if (value.empty() || std::ranges::count(propertyNames, name) == 0) {
            // The first line of text has made a page, so there is one to refer to. Properties
            // between a page and its first region are passed over.
            region = &atlas->regions_.emplace(line, AtlasRegion{atlas->pages_.back()})->second;
        } else if (region) {
            setProperty(*region, name, value);
        }
    }

    for (auto& [name, each] : atlas->regions_) {
        if (each.size.x <= 0 || each.size.y <= 0) return nullptr;
        // `SkeletonAttachment::ofRegion` divides by the original size, so no zero may remain.
        if (each.originalSize.x == 0 || each.originalSize.y == 0) each.originalSize = each.size;
    }
    return atlas->pages_.empty() ? nullptr : atlas;
}

bool SkeletonAtlas::loadPages() {
    for (const auto& page : pages_) {
        // A page that has its texture keeps it, even if another is named for its path later.
        if (!page->texture) page->texture = pageTexture(page->path);
        if (!page->texture) return false;
    }
    return true;
}

std::vector<std::string> SkeletonAtlas::pagePaths() const {
    std::vector<std::string> paths;
    for (const auto& page : pages_) paths.push_back(page->path);
    return paths;
}

const AtlasRegion* SkeletonAtlas::findRegion(const std::string& name) const {
    // Among regions of one name this gives the first in the text, which `find` would not promise.
    const auto [first, last] = regions_.equal_range(name);
    return first != last ? &first->second : nullptr;
}

void SkeletonAtlas::addNamedTexture(const std::string& name, Texture* texture) {
    namedTextures()[name] = texture;
}

Texture* SkeletonAtlas::namedTexture(const std::string& name) {
    const auto found = namedTextures().find(name);
    return found != namedTextures().end() ? found->second.get() : nullptr;
}

void SkeletonAtlas::removeNamedTexture(const std::string& name) {
    namedTextures().erase(name);
}

void SkeletonAtlas::clearNamedTextures() {
    namedTextures().clear();
}

Texture* SkeletonAtlas::pageTexture(const std::string& path) {
    Texture* named = namedTexture(path);
    return named ? named : TextureCache::instance().load(path);
}

} // namespace kovra
