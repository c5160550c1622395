/*
 * Blurs a picture in one of two ways. SpriteBlur::create gives a sprite a shader and its settings,
 * so the picture is blurred as it is drawn; cupBlur changes the pixels of an image in place,
 * weighing each row with one normalized kernel.
 */
#include "core/characters/SpriteBlur.h"

#include "engine/files/Files.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <numeric>

namespace kovra {

namespace {

constexpr int stride = 5;

// The weights from -reach to reach strides.
std::vector<float> Gauss(int reach, float sigma) {
    std::vector<float> weights;
    for (int i = -reach; i <= reach; ++i)
        weights.push_back(std::exp(-std::pow(i * stride / sigma, 2.0f) / 2));
    return weights;
}

void Normalization(std::vector<float>& weights) {
    // The middle weight is exp(0) = 1, so the sum can't be zero.
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) weight /= sum;
}

void Blur1D(std::span<Rgba> row, const std::vector<float>& weights) {
    // Later pixels need their neighbours unblurred, so the row is read from a copy.
    const std::vector<Rgba> sharp(row.begin(), row.end());
    const int width = row.size();
    const int reach = weights.size() / 2;
    for (int x = 0; x < width; ++x) {
        // The half makes the cut to whole numbers round to the nearest: 99.7 becomes 100.2 and
        // then 100.
        glm::vec4 sum(0.5f);
        for (int i = -reach; i <= reach; ++i) {
            // Past the ends the edge pixel is repeated: x 2 with i -1 would be -3 and reads pixel
            // 0.
            const Rgba pixel = sharp[std::clamp(x + i * stride, 0, width - 1)];
            sum += weights[i + reach] * glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
        row[x] = Rgba(sum.r, sum.g, sum.b, sum.a);
    }
}

} // namespace

SpriteBlur* SpriteBlur::create(const std::string& file, float blurRadius, int sampleNum) {
    auto* sprite = make<SpriteBlur>();
    const auto source = Files::read("shaders/blur.fsh", "shader");
    Shader* shader = source ? Shader::create(*source) : nullptr;
    if (!shader || !sprite->initWithFile(file)) return nullptr;
    sprite->setShader(shader);
    sprite->setUniform("resolution", sprite->contentSize().toVec());
    sprite->setUniform("blurRadius", blurRadius);
    sprite->setUniform("sampleNum", static_cast<float>(sampleNum));
    return sprite;
}

void cupBlur(Image& image, int radius) {
    if (radius <= 0) return;
    // Radius 15 gives reach 3, so seven weights with sigma 5. Below 5 the reach is 0, and the
    // single weight leaves the picture unchanged.
    std::vector<float> weights = Gauss(radius / stride, radius / 3.0f);
    Normalization(weights);
    for (int y = 0; y < image.height(); ++y)
        Blur1D(image.pixels().subspan(y * image.width(), image.width()), weights);
}

} // namespace kovra
