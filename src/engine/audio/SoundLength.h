// How long a WAV or MP3 file plays, found without a sound device and without decoding it.
#pragma once

#include <optional>
#include <string_view>

namespace kovra {

// In seconds; nothing when the bytes are neither.
std::optional<double> soundLength(std::string_view bytes);

} // namespace kovra
