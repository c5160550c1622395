// What makes the sounds of the audio engine heard. It is given full paths, final volumes, and only ids that
// it has started and that have not been stopped since.
#pragma once

#include <string>

namespace kovra {

struct PlayOptions {
    bool loop = false;
    float volume = 1;
    bool ignoreGlobalVolume = false;
    // Decoded while it plays, as suits music.
    bool streamed = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preload(const std::string& /*path*/) {}
    virtual void uncache(const std::string& /*path*/) {}

    // False when the file cannot be played.
    virtual bool start(int id, const std::string& path, const PlayOptions& options) = 0;
    virtual void stop(int id) = 0;
    virtual void setPaused(int id, bool paused) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual bool hasFinished(int id) const = 0;
};

} // namespace kovra
