// The back end for no sound device. Each sound lasts as long as its file, on the engine's clock, so that
// whatever waits for a voice to end goes on; and it tells what would have been heard.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <deque>
#include <map>
#include <optional>

namespace kovra {

class SilentAudio : public AudioBackend {
public:
    struct Sound {
        std::string path;
        bool loop;
        float volume;
    };

    // Gives the audio engine a new one and returns it.
    static SilentAudio& install();

    // The latest sounds as they were started, oldest first.
    const std::deque<Sound>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    // How many of them have the text in their path.
    int timesPlayed(const std::string& text) const;
    // 0 once the sound has ended.
    float heardVolume(int id) const;

    // Learns the sound's length ahead, as the mixer decodes a preloaded sound ahead, so that its first play
    // reads nothing from the disk.
    void preload(const std::string& path) override { lengthOf(path); }
    bool start(int id, const std::string& path, const PlayOptions& options) override;
    void stop(int id) override { voices_.erase(id); }
    void setPaused(int id, bool paused) override;
    void setVolume(int id, float volume) override { voices_.at(id).volume = volume; }
    bool hasFinished(int id) const override;

private:
    struct Voice {
        float volume;
        double endsAt;
        std::optional<double> pausedAt;
    };

    std::optional<double> lengthOf(const std::string& path);

    std::map<int, Voice> voices_;
    std::map<std::string, double> lengths_;
    std::deque<Sound> history_;
};

} // namespace kovra
