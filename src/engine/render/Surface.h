// Between SDL's surfaces, which the picture and font libraries deal in, and images.
#pragma once

#include "engine/render/Image.h"

#include <SDL_surface.h>
#include <memory>

namespace kovra {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The surface's alpha is straight, as SDL's always is. Empty for a null surface.
std::optional<Image> toImage(Surface surface, Image::Alpha alpha);

} // namespace kovra
