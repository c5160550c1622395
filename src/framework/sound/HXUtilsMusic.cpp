/*
 * Runs the single background music track, the two persistent mute settings, volume fades and the
 * game-wide pause and reset. The volume wanted for the music is kept in music.volume apart from
 * what is heard, so muting loses nothing. Music is played outside the global volume, which leaves
 * that volume free for muting effects. A fade is a scheduler timer that steps a shared Fade until
 * it ends or is broken off by its key.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Scheduler.h"
#include "framework/utils/HXUtils.h"

#include <optional>

namespace kovra {
namespace {

constexpr bool ignoringGlobalVolume = true;

struct Music {
    int id = AudioEngine::invalidId;
    std::string file;
    // What it plays at when it is not muted.
    float volume = 1;
};

// Read from the store once.
class MuteSwitch {
public:
    explicit constexpr MuteSwitch(const char* key) : key_(key) {}

    bool isOn() {
        // Any stored value other than 1, including a missing one, reads as off.
        if (!on_) on_ = UserDefaults::instance().getInt(key_) == 1;
        return *on_;
    }

    // Whether there is anything to apply.
    bool set(bool on) {
        // While nothing has been read yet, on_ is empty and equals neither value, so the first set
        // always writes and reports a change.
        if (on_ == on) return false;
        on_ = on;
        UserDefaults::instance().setInt(key_, on ? 1 : 0);
        UserDefaults::instance().flush();
        return true;
    }

    // Drops the remembered value only; the next isOn reads the store again.
    void forget() { on_.reset(); }

private:
    const char* key_;
    std::optional<bool> on_;
};

Music music;
MuteSwitch musicMute("isBGMusicMute");
MuteSwitch effectMute("isEffectMute");
// Numbers the fades for unique keys, and its address identifies their timers to the scheduler.
int fadeCount = 0;
// No node, so that fades survive a change of scene.
constexpr Scheduler::Target fadeTarget = &fadeCount;

AudioEngine& audio() {
    return AudioEngine::instance();
}

float heardMusicVolume() {
    return musicMute.isOn() ? 0 : music.volume;
}

void applyMusicVolume() {
    audio().setVolume(music.id, heardMusicVolume(), ignoringGlobalVolume);
}

struct Fade {
    int id;
    float duration;
    float target;
    float delay;
    bool stopAtEnd;
    // Empty until the delay is over, so the fade begins from the volume at that moment and not
    // from the one at the time of the call.
    std::optional<float> start;
    float elapsed = 0;

    // With no music, music.id is invalidId too, and a fade of an invalid id would otherwise pass
    // for the music.
    bool isMusic() const { return id == music.id && id != AudioEngine::invalidId; }
    bool isMutedMusic() const { return isMusic() && musicMute.isOn(); }

    void setVolume(float volume) const {
        if (isMutedMusic()) {
            // Muted music fades silently in the remembered volume, so unmuting halfway brings it
            // in at the right level.
            music.volume = volume;
        } else {
            audio().setVolume(id, volume);
        }
    }

    // True when it has ended.
    bool step(float dt) {
        // With a delay of 0.5, a duration of 1 and ticks of 0.25, the first tick waits, the second
        // records the start, the next three interpolate and the sixth lands on the target.
        delay -= dt;
        if (delay > 0) return false;
        if (start) {
            elapsed += dt;
        } else {
            start = isMutedMusic() ? music.volume : audio().volume(id);
        }
        // A duration of 0 goes straight to the target and never reaches the division.
        if (elapsed < duration) {
            setVolume(*start + (target - *start) * elapsed / duration);
            return false;
        }
        setVolume(target);
        // An audible fade has so far reached only the engine, so the remembered volume catches up
        // here.
        if (isMusic()) music.volume = target;
        if (stopAtEnd) isMusic() ? HXUtils::stopBackgroundMusic() : audio().stop(id);
        return true;
    }
};

} // namespace

int HXUtils::playBackgroundMusic(const std::string& file, float volume) {
    // The same track is left as it is: the new volume is ignored and a paused track stays paused.
    if (file == music.file && isEffectPlayingOrPaused(music.id)) return music.id;
    audio().stop(music.id);
    // Must come before play, whose volume argument is worked out from music.volume.
    music = {.file = file, .volume = volume};
    return music.id = audio().play(
               file,
               {.loop = true, .volume = heardMusicVolume(), .ignoreGlobalVolume = true, .streamed = true});
}

void HXUtils::stopBackgroundMusic() {
    audio().stop(music.id);
    // Forgets the track and its id but keeps the volume.
    music = {.volume = music.volume};
}

void HXUtils::pauseBackgroundMusic() {
    audio().pause(music.id);
}

void HXUtils::resumeBackgroundMusic() {
    audio().resume(music.id);
}

void HXUtils::setBackgroundMusicVolume(float volume) {
    music.volume = volume;
    applyMusicVolume();
}

float HXUtils::getBackgroundMusicVolume() {
    return music.volume;
}

int HXUtils::getBackgroundMusicId() {
    return music.id;
}

bool HXUtils::getIsBGMusicMute() {
    return musicMute.isOn();
}

void HXUtils::setIsBGMusicMute(bool mute) {
    if (musicMute.set(mute)) applyMusicVolume();
}

bool HXUtils::getIsEffectMute() {
    return effectMute.isOn();
}

void HXUtils::setIsEffectMute(bool mute) {
    if (effectMute.set(mute)) audio().applyGlobalVolume(mute ? 0 : 1, music.id);
}

void HXUtils::pauseGameSound() {
    audio().applyGlobalVolume(0);
}

void HXUtils::resumeGameSound() {
    // The music's volume is set separately, since it depends on its own mute switch; the global
    // volume returns only if effects are not muted.
    applyMusicVolume();
    if (!effectMute.isOn()) audio().applyGlobalVolume(1, music.id);
}

void HXUtils::pauseSound3x() {
    audio().pauseAll();
}

void HXUtils::resumeSound() {
    audio().resumeAll();
}

std::string HXUtils::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                           std::function<void()> callback) {
    const std::string key = "_effectTimer" + std::to_string(++fadeCount);
    // Shared because the scheduled function is const and may be copied, while the progress of the
    // fade must be one and the same.
    const auto fade = std::make_shared<Fade>(Fade{id, duration, target, delay, stopAtEnd});
    scheduler().every(fadeTarget, key, 0, [fade, key, callback = std::move(callback)](float dt) {
        if (!fade->step(dt)) return;
        // Runs only when a fade reaches its end. Breaking it off by key skips both the callback
        // and the stop, and the volume stays where it was.
        if (callback) callback();
        breakEffectVolumeFade(key);
    });
    return key;
}

std::string HXUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> callback) {
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(callback));
}

void HXUtils::breakEffectVolumeFade(const std::string& key) {
    scheduler().cancel(fadeTarget, key);
}

void HXUtils::resetSound() {
    audio().stopAll();
    audio().setGlobalVolume(1);
    clearAllEffect();
    music = {};
    // The mute settings in the store survive a reset and are read again at next use.
    musicMute.forget();
    effectMute.forget();
}

} // namespace kovra
