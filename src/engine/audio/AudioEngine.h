// Plays sounds under ids that start at 1 and are never reused, so that a stale id is always harmless. What is
// heard is the requested volume times the global volume at the time of the request. It is silent until it is
// given a back end that makes sound. Main thread only.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <vector>

namespace kovra {

class AudioEngine {
public:
    static constexpr int invalidId = -1;
    enum class State { Unknown = -1, Starting, Playing, Paused };

    static AudioEngine& instance();

    // Stops every sound. Null gives a new silent back end, and closes the device that was open.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    void preload(const std::string& file);
    // Also stops the sounds of that file.
    void uncache(const std::string& file);

    // `invalidId` when the file is missing or damaged.
    int play(const std::string& file, PlayOptions options = {});
    void stop(int id);
    void pause(int id) { setPaused(id, true); }
    void resume(int id) { setPaused(id, false); }
    State state(int id) const;

    void stopAll(const std::vector<int>& except = {});
    void pauseAll(int except = invalidId);
    void resumeAll(int except = invalidId);

    // The requested volume, 0 to 1; 0 for an unknown id.
    float volume(int id) const;
    void setVolume(int id, float volume, bool ignoreGlobalVolume = false);

    float globalVolume() const { return globalVolume_; }
    // Leaves the running sounds as they are.
    void setGlobalVolume(float volume);
    // Also applies it to the running sounds.
    void applyGlobalVolume(float volume, int except = invalidId);

private:
    struct Sound {
        std::string path;
        float volume;
        bool paused = false;
    };

    AudioEngine();
    bool isAlive(int id) const;
    void setPaused(int id, bool paused);
    template <class Predicate>
    void stopIf(Predicate predicate);

    std::unique_ptr<AudioBackend> backend_;
    std::map<int, Sound> sounds_;
    int lastId_ = 0;
    float globalVolume_ = 1;
};

} // namespace kovra
