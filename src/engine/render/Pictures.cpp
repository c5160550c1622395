/*
 * Collects file names without repeats and turns them into background loads, whose textures land in
 * a list shared with the pending callbacks.
 */
#include "engine/render/Pictures.h"

#include "engine/render/TextureCache.h"

namespace kovra {

Pictures::Pictures(std::initializer_list<std::string> files) {
    for (const std::string& file : files) add(file);
}

Pictures& Pictures::add(const std::string& file) {
    if (!file.empty() && known_.insert(file).second) files_.push_back(file);
    return *this;
}

Pictures& Pictures::add(const Pictures& pictures) {
    return addAll(pictures.files());
}

HeldPictures::HeldPictures() : held_(std::make_shared<std::vector<Ref<Texture>>>()) {}

HeldPictures::~HeldPictures() = default;

void HeldPictures::hold(const Pictures& pictures) {
    for (const std::string& file : pictures.files()) {
        if (asked_.contains(file)) continue;
        asked_.add(file);
        // Holds the list weakly, so a decode that arrives after `release` or destruction finds it
        // gone and keeps nothing.
        TextureCache::instance().loadAsync(file, [held = std::weak_ptr(held_)](Texture* texture) {
            if (const auto pictures = held.lock()) pictures->emplace_back(texture);
        });
    }
}

void HeldPictures::release() {
    // A fresh list, not a cleared one: callbacks still pending point at the old.
    held_ = std::make_shared<std::vector<Ref<Texture>>>();
    asked_ = {};
}

} // namespace kovra
