/*
 * Builds frames from textures and fills the cache of named ones from property lists. `addSheet`
 * loads the list and then its image, and adds frames once both are there, so a failed call leaves
 * the cache unchanged.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/files/Numbers.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <array>

namespace kovra {
namespace {

// The numbers of a text such as "{{0,0},{32,48}}"; those that it lacks are 0.
std::array<float, 4> numbersIn(const Value& value) {
    std::string text = value.asString();
    std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
    std::array<float, 4> numbers{};
    size_t start = 0;
    for (float& number : numbers) {
        number = parseFloat(std::string_view(text).substr(start));
        // Steps past the next comma, or to the end of the text when there is none, from where the
        // rest read as 0. "{2,-3}" gives 2, -3, 0, 0. For an empty text the size wraps round and
        // the sum comes back to 0.
        start = std::min(text.find(',', start), text.size() - 1) + 1;
    }
    return numbers;
}

SpriteFrame readFrame(Texture* texture, const Value& entry) {
    const auto rect = numbersIn(entry["frame"]);
    const auto offset = numbersIn(entry["offset"]);
    const auto size = numbersIn(entry["sourceSize"]);
    SpriteFrame frame = SpriteFrame::of(texture, {rect[0], rect[1], rect[2], rect[3]});
    frame.rotated = entry["rotated"].asBool();
    frame.offset = {offset[0], offset[1]};
    // Without this entry the part counts as untrimmed and keeps the size of its own rectangle.
    if (entry.has("sourceSize")) frame.size = {size[0], size[1]};
    return frame;
}

} // namespace

SpriteFrame SpriteFrame::of(Texture* texture, const Rect& rect) {
    return {texture, rect, false, {}, rect.size()};
}

SpriteFrame SpriteFrame::whole(Texture* texture) {
    return of(texture, {{}, texture ? texture->size() : Size()});
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(const std::string& listFile, const std::string& imageFile) {
    const Value sheet = loadPropertyList(listFile);
    if (sheet.isNull()) return false;
    Texture* texture = TextureCache::instance().load(
        imageFile.empty() ? listFile.substr(0, listFile.rfind('.')) + ".png" : imageFile);
    if (!texture) return false;
    for (const auto& [name, entry] : sheet["frames"].asMap()) add(name, readFrame(texture, entry));
    return true;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame frame) {
    // A name that is already known gets the new frame, so later sheets win.
    frames_[name] = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    // Points into the map. It stays valid while other names are added, but not after `clear`.
    return found == frames_.end() ? nullptr : &found->second;
}

} // namespace kovra
