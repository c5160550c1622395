// How a drawn pixel is mixed with the one beneath it. The values are OpenGL's, which is how
// layouts and particle files name them. The factors apply to alpha as they do to colour.
#pragma once

namespace kovra {

enum class BlendFactor {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
};

enum class BlendEquation { Add = 0x8006, Subtract = 0x800A, ReverseSubtract = 0x800B };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    static constexpr BlendFunc premultiplied() { return {}; }
    static constexpr BlendFunc straight() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {BlendFactor::One, BlendFactor::One}; }
    static constexpr BlendFunc erase() { return {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc replace() { return {BlendFactor::One, BlendFactor::Zero}; }

    // From the numbers in a file; one that names no factor gets the premultiplied blend's.
    static constexpr BlendFunc fromNumbers(int source, int destination) {
        const auto factor = [](int number, BlendFactor fallback) {
            const bool known = number == 0 || number == 1 || (number >= 0x300 && number <= 0x307);
            return known ? static_cast<BlendFactor>(number) : fallback;
        };
        return {factor(source, BlendFactor::One), factor(destination, BlendFactor::OneMinusSrcAlpha)};
    }

    bool operator==(const BlendFunc&) const = default;
};

} // namespace kovra
