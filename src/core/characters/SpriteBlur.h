// Two blurs that are finer and slower than the framework's quick one: one by a shader, one on the processor.
#pragma once

#include "engine/scene/Sprite.h"

namespace kovra {

class Image;

class SpriteBlur : public Sprite {
public:
    // Null when the picture or the shader file is missing. The radius is in pixels.
    static SpriteBlur* create(const std::string& file, float blurRadius, int sampleNum);
};

// Smears along the rows with a Gaussian kernel that takes every fifth pixel.
void cupBlur(Image& image, int radius);

} // namespace kovra
