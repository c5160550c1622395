/*
 * Makes a batch node that holds the file's texture, or gives null if that cannot be loaded.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace kovra {

SpriteBatch* SpriteBatch::create(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    if (!texture) return nullptr;
    auto* batch = make<SpriteBatch>();
    batch->texture_ = texture;
    return batch;
}

} // namespace kovra
