// A parent for many sprites on one texture, which the renderer then draws in one call.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace kovra {

class SpriteBatch : public Node {
public:
    // Null when the picture is missing.
    static SpriteBatch* create(const std::string& file);

    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

} // namespace kovra
