// Sound files for tests.
#pragma once

#include <cstdint>
#include <string>

namespace kovra {

// The bytes of a 16-bit mono WAV file that holds one level, from 0 to 1, for that long.
inline std::string wavOf(double seconds, double level = 0.5) {
    constexpr std::uint32_t rate = 44100;
    const auto number = [](std::uint32_t value, size_t bytes) {
        std::string text;
        for (; text.size() < bytes; value >>= 8) text += static_cast<char>(value);
        return text;
    };
    std::string samples;
    while (samples.size() < seconds * rate * 2)
        samples += number(static_cast<std::uint32_t>(level * 32767), 2);
    const auto size = static_cast<std::uint32_t>(samples.size());
    return "RIFF" + number(36 + size, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
           number(rate, 4) + number(rate * 2, 4) + number(2, 2) + number(16, 2) + "data" + number(size, 4) +
           samples;
}

} // namespace kovra
