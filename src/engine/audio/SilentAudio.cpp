/*
 * Keeps a voice for each started id and works out from the file's length when it ends on the
 * current Clock. Pausing moves that end, and the queries compare it with the clock. An id must
 * have been started, and not stopped, before it is paused or asked whether it has finished,
 * because the lookup throws otherwise.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundLength.h"
#include "engine/base/Clock.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <limits>

namespace kovra {
namespace {

constexpr size_t historyLimit = 2000;

} // namespace

SilentAudio& SilentAudio::install() {
    AudioEngine::instance().setBackend(nullptr);
    // Setting a null backend has to leave a SilentAudio in place, or this cast is wrong.
    return static_cast<SilentAudio&>(AudioEngine::instance().backend());
}

int SilentAudio::timesPlayed(const std::string& text) const {
    const auto matches = [&text](const Sound& sound) { return sound.path.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(history_, matches));
}

float SilentAudio::heardVolume(int id) const {
    return voices_.contains(id) && !hasFinished(id) ? voices_.at(id).volume : 0;
}

std::optional<double> SilentAudio::lengthOf(const std::string& path) {
    if (const auto known = lengths_.find(path); known != lengths_.end()) return known->second;
    const auto length = soundLength(Files::map(path).value_or(FileBytes()).view());
    // A failure is not remembered, so the next try reads the file again.
    if (length) lengths_[path] = *length;
    return length;
}

bool SilentAudio::start(int id, const std::string& path, const PlayOptions& options) {
    const auto length = lengthOf(path);
    if (!length) return false;
    voices_[id] = {options.volume, options.loop ? std::numeric_limits<double>::infinity()
                                                : Clock::current().seconds() + *length};

    if (history_.size() == historyLimit) history_.pop_front();
    history_.push_back({path, options.loop, options.volume});
    return true;
}

void SilentAudio::setPaused(int id, bool paused) {
    Voice& voice = voices_.at(id);
    // A voice ending at 10, paused at 4 and resumed at 7 ends at 13; a looping one stays at
    // infinity.
    if (voice.pausedAt) voice.endsAt += Clock::current().seconds() - *voice.pausedAt;
    voice.pausedAt = paused ? std::optional(Clock::current().seconds()) : std::nullopt;
}

bool SilentAudio::hasFinished(int id) const {
    const Voice& voice = voices_.at(id);
    return !voice.pausedAt && Clock::current().seconds() >= voice.endsAt;
}

} // namespace kovra
