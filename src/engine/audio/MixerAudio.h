// The back end that plays through the sound device. Effects are decoded whole, on a worker when they are
// preloaded, and at most `keptBytes` of them are kept while they are silent; one sound at a time is
// streamed.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <memory>

namespace kovra {

// Null, and a log line, when there is no sound device.
std::unique_ptr<AudioBackend> openMixerAudio(size_t keptBytes = 8 << 20);

} // namespace kovra
