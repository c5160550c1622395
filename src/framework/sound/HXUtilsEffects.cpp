/*
 * Keeps a list of sound effects, each a key with its file, and plays them through the audio
 * engine. Playing by key turns the key into a list position and the position into a file; the
 * engine then returns an id, which the stop, pause and state calls take. The background music runs
 * in the same engine, so the calls that act on all effects pass its id along to leave it out.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "framework/utils/HXUtils.h"

#include <algorithm>

namespace kovra {
namespace {

struct Effect {
    std::string key;
    std::string file;
};

// In order of adding. Positions serve as indexes for callers, and clearing effects shifts those
// that remain.
std::vector<Effect> effects;

AudioEngine& audio() {
    return AudioEngine::instance();
}

} // namespace

void HXUtils::addEffect(const std::string& key, const std::string& path) {
    if (!Files::exists(path)) {
        logDebug("WARNING addEffect: Not found sound file: {}", path);
        reportMissing("sound", path);
        return;
    }
    // Keys are not checked for duplicates; lookups find the first entry, so a later one with the
    // same key can be reached only by index.
    effects.push_back({key, path});
    audio().preload(path);
}

void HXUtils::addEffectOnce(const std::string& path) {
    // Compares keys, not paths: once "hit" is listed, both a/hit.mp3 and b/hit.ogg are skipped.
    if (getEffectIndexByKey(getEffectKeyByFileName(path)) < 0) addEffect(path);
}

std::string HXUtils::getEffectKeyByFileName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    // Only the last extension is cut: sfx/a.b.mp3 becomes a.b.
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

int HXUtils::getEffectIndexByKey(const std::string& key) {
    const auto found = std::ranges::find(effects, key, &Effect::key);
    return found != effects.end() ? static_cast<int>(found - effects.begin()) : -1;
}

std::string HXUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index >= 0 ? effects[index].file : std::string();
}

int HXUtils::playEffect(const std::string& key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int HXUtils::playEffectByIndex(int index, bool loop, float volume) {
    // A muted effect still starts and gets an id; it is the global volume that silences it. The
    // force variants leave that volume as it is.
    if (getIsEffectMute()) audio().setGlobalVolume(0);
    return playEffectForceByIndex(index, loop, volume);
}

int HXUtils::playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int HXUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    // An unknown key arrives here as -1 and ends as invalidId.
    if (index < 0 || index >= std::ssize(effects)) return AudioEngine::invalidId;
    return audio().play(effects[index].file, {.loop = loop, .volume = volume});
}

void HXUtils::stopEffect(int id) {
    audio().stop(id);
}

void HXUtils::pauseEffect(int id) {
    audio().pause(id);
}

void HXUtils::resumeEffect(int id) {
    audio().resume(id);
}

void HXUtils::stopAllEffect() {
    audio().stopAll({getBackgroundMusicId()});
}

void HXUtils::pauseAllEffect() {
    audio().pauseAll(getBackgroundMusicId());
}

void HXUtils::resumeAllEffect() {
    audio().resumeAll(getBackgroundMusicId());
}

void HXUtils::stopAllEffectExcept(std::vector<int> ids) {
    ids.push_back(getBackgroundMusicId());
    audio().stopAll(ids);
}

void HXUtils::stopAllEffectExcept(std::initializer_list<int> ids) {
    // A 0 after the first id ends the list, while a 0 in first place counts as an id: {0, 5, 0, 7}
    // keeps 0 and 5. The test for an empty list prevents stepping past its end.
    const auto end = std::empty(ids) ? ids.end() : std::find(ids.begin() + 1, ids.end(), 0);
    stopAllEffectExcept(std::vector<int>(ids.begin(), end));
}

bool HXUtils::isEffectPlaying(int id) {
    return isEffectPlayingOrPaused(id) && !isEffectPaused(id);
}

bool HXUtils::isEffectPaused(int id) {
    return audio().state(id) == AudioEngine::State::Paused;
}

bool HXUtils::isEffectPlayingOrPaused(int id) {
    return audio().state(id) != AudioEngine::State::Unknown;
}

void HXUtils::releaseEffect(const std::string& file) {
    // Only the engine's cache is touched; the entry stays in the list and can still be played by
    // key.
    audio().uncache(file);
}

void HXUtils::releaseEffectByKey(const std::string& key) {
    if (getEffectIndexByKey(key) >= 0) releaseEffect(getEffectFileNameByKey(key));
}

void HXUtils::clearAllEffectExcept(const std::vector<std::string>& keepFiles) {
    // Entries are matched by file, not by key. The predicate also releases, which works because
    // erase_if applies it exactly once to each entry.
    std::erase_if(effects, [&keepFiles](const Effect& effect) {
        if (std::ranges::count(keepFiles, effect.file) > 0) return false;
        releaseEffect(effect.file);
        return true;
    });
}

void HXUtils::clearAllEffectExcept(std::initializer_list<const char*> keepFiles) {
    // The list ends at the first null pointer, or at its real end when there is none.
    clearAllEffectExcept(std::vector<std::string>(keepFiles.begin(), std::ranges::find(keepFiles, nullptr)));
}

void HXUtils::clearAllEffect() {
    clearAllEffectExcept(std::vector<std::string>());
}

} // namespace kovra
