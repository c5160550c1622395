// Colours with channels from 0 to 255, not premultiplied.
#pragma once

#include <cstdint>

namespace kovra {

// Holds colours as plain bytes that compare channel by channel, without and with alpha. An `Rgb`
// turns into an opaque `Rgba` by itself, and `rgb()` drops the alpha again.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    Rgb() = default;
    constexpr Rgb(int red, int green, int blue) : r(red), g(green), b(blue) {}
    static constexpr Rgb white() { return {255, 255, 255}; }
    static constexpr Rgb black() { return {0, 0, 0}; }
    bool operator==(const Rgb&) const = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // A default colour is fully transparent, whereas one made from an `Rgb` gets alpha 255.
    std::uint8_t a = 0;

    Rgba() = default;
    // The ints are cut to bytes, so 256 would become 0.
    constexpr Rgba(int red, int green, int blue, int alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Rgba(Rgb color, int alpha = 255) : Rgba(color.r, color.g, color.b, alpha) {}
    constexpr Rgb rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

} // namespace kovra
