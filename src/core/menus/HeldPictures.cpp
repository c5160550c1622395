/*
 * Loads pictures asynchronously into a shared vector, whose lifetime decides whether a late one is
 * still kept.
 */
#include "core/menus/HeldPictures.h"

#include "engine/render/TextureCache.h"

namespace kovra {

HeldPictures::HeldPictures() : held_(std::make_shared<std::vector<Ref<Texture>>>()) {}

HeldPictures::~HeldPictures() = default;

void HeldPictures::prepare(const std::string& file) {
    TextureCache::instance().loadAsync(file, [held = std::weak_ptr(held_)](Texture* texture) {
        if (const auto pictures = held.lock()) pictures->emplace_back(texture);
    });
}

void HeldPictures::release() {
    // A new vector, unlike clear(), also makes pending loads find theirs gone.
    held_ = std::make_shared<std::vector<Ref<Texture>>>();
}

} // namespace kovra
