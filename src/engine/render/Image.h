// Pixels in memory: four bytes each (red, green, blue, alpha), row after row. A picture file's
// rows run from the top. An image is a plain value and may be loaded on any thread.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kovra {

class Image {
public:
    enum class Alpha { Premultiplied, Straight };

    Image() = default;
    Image(int width, int height, Rgba fill = {}, Alpha alpha = Alpha::Premultiplied);

    // Reads a PNG or JPEG through the search paths. A failure is logged.
    static std::optional<Image> load(const std::string& file, Alpha alpha = Alpha::Premultiplied);
    // Writes the pixels as they are, as JPEG when the path ends in .jpg or .jpeg and else as PNG.
    // A failure is logged and leaves an older file whole.
    bool save(const std::string& path, bool withoutAlpha = false) const;
    // The bytes that `save` writes; nothing when the picture cannot be encoded.
    std::optional<std::string> encoded(const std::string& path, bool withoutAlpha = false) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isPremultiplied() const { return alpha_ == Alpha::Premultiplied; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgba& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::span<Rgba> pixels() { return pixels_; }
    std::span<const Rgba> pixels() const { return pixels_; }

    void flipRows();

private:
    int width_ = 0;
    int height_ = 0;
    Alpha alpha_ = Alpha::Premultiplied;
    std::vector<Rgba> pixels_;
};

} // namespace kovra
