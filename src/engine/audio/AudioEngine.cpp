/*
 * Keeps a record of each started sound and passes requests on to the back end under the sound's
 * id. A sound that ended by itself stays in the record until the next play sweeps it out, so an id
 * counts as alive only if the back end agrees. The record holds the requested volume; the global
 * volume is multiplied in on the way to the back end.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace kovra {
namespace {

float clampVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudio>()) {}

AudioEngine& AudioEngine::instance() {
    // Never destroyed, so it does not depend on the order in which statics go at exit.
    static auto* engine = new AudioEngine;
    return *engine;
}

template <class Predicate>
void AudioEngine::stopIf(Predicate predicate) {
    std::erase_if(sounds_, [&](const auto& entry) {
        if (!predicate(entry.first, entry.second)) return false;
        backend_->stop(entry.first);
        return true;
    });
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The running ids belong to the old back end, so they must be stopped before it is replaced.
    stopAll();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
}

void AudioEngine::preload(const std::string& file) {
    if (Files::exists(file)) {
        backend_->preload(Files::fullPath(file));
    } else {
        reportMissing("sound", file);
    }
}

void AudioEngine::uncache(const std::string& file) {
    const std::string path = Files::fullPath(file);
    stopIf([&path](int, const Sound& sound) { return sound.path == path; });
    backend_->uncache(path);
}

int AudioEngine::play(const std::string& file, PlayOptions options) {
    stopIf([this](int id, const Sound&) { return backend_->hasFinished(id); });

    const Sound sound{Files::fullPath(file), clampVolume(options.volume)};
    // A request of 0.5 under a global volume of 0.5 is heard at 0.25, while `volume` still reports
    // 0.5.
    options.volume = options.ignoreGlobalVolume ? sound.volume : sound.volume * globalVolume_;
    // The id is used up only on success: after a failed start the next play tries the same number
    // again.
    const int id = lastId_ + 1;
    if (!Files::exists(sound.path) || !backend_->start(id, sound.path, options)) {
        reportMissing("sound", file);
        return invalidId;
    }
    sounds_.emplace(id, sound);
    return lastId_ = id;
}

void AudioEngine::stop(int id) {
    // Erasing first filters out ids that are unknown or already stopped, which the back end must
    // not be given.
    if (sounds_.erase(id) > 0) backend_->stop(id);
}

bool AudioEngine::isAlive(int id) const {
    return sounds_.contains(id) && !backend_->hasFinished(id);
}

void AudioEngine::setPaused(int id, bool paused) {
    if (!isAlive(id) || sounds_.at(id).paused == paused) return;
    sounds_.at(id).paused = paused;
    backend_->setPaused(id, paused);
}

AudioEngine::State AudioEngine::state(int id) const {
    if (!isAlive(id)) return State::Unknown;
    return sounds_.at(id).paused ? State::Paused : State::Playing;
}

void AudioEngine::stopAll(const std::vector<int>& except) {
    stopIf([&except](int id, const Sound&) { return std::ranges::count(except, id) == 0; });
}

void AudioEngine::pauseAll(int except) {
    for (const auto& [id, sound] : sounds_) {
        if (id != except) pause(id);
    }
}

void AudioEngine::resumeAll(int except) {
    for (const auto& [id, sound] : sounds_) {
        if (id != except) resume(id);
    }
}

float AudioEngine::volume(int id) const {
    return isAlive(id) ? sounds_.at(id).volume : 0;
}

void AudioEngine::setVolume(int id, float volume, bool ignoreGlobalVolume) {
    if (!isAlive(id)) return;
    const float requested = sounds_.at(id).volume = clampVolume(volume);
    backend_->setVolume(id, ignoreGlobalVolume ? requested : requested * globalVolume_);
}

void AudioEngine::setGlobalVolume(float volume) {
    globalVolume_ = clampVolume(volume);
}

void AudioEngine::applyGlobalVolume(float volume, int except) {
    setGlobalVolume(volume);
    for (const auto& [id, sound] : sounds_) {
        // Writes the same requested volume back, so the global volume does not pile up over
        // repeated calls.
        if (id != except) setVolume(id, sound.volume);
    }
}

} // namespace kovra
