/*
 * Plays sounds through SDL_mixer in two ways. An effect is decoded whole, kept in a cache that a
 * worker thread can fill ahead, and played on a channel of its own; one sound at a time can
 * instead be streamed as music from its mapped file. An index in the channel list is the mixer's
 * channel number, and a channel shares ownership of its samples, so the cache can drop them while
 * they play. The mutex guards only the cache, which the worker shares; the channels and the stream
 * have no lock.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace kovra {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
// About 23 milliseconds at this sample rate.
constexpr int bufferFrames = 1024;
constexpr int forever = -1;

using Samples = std::shared_ptr<Mix_Chunk>;

// The bytes are not copied and must outlive the source.
SDL_RWops* sourceOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Samples decodeWhole(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    // Closed here, because the mixer forgets to when it does not know the format.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(sourceOver(bytes), SDL_RWclose);
    return {Mix_LoadWAV_RW(source.get(), SDL_FALSE), Mix_FreeChunk};
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Decoded effects by path. Past its budget it forgets the effects that were least lately wanted, except those
// playing; a forgotten one is decoded again when it is next played.
class SampleCache {
public:
    explicit SampleCache(size_t budget) : budget_(budget) {}

    void preload(const std::string& path) {
        std::lock_guard lock(mutex_);
        // An entry without samples marks the path as wanted. If `remove` takes it away during a
        // decode, the result is not stored.
        Entry& entry = samples_[path];
        entry.lastWanted = ++wanted_;
        if (!entry.samples && std::ranges::find(waiting_, path) == waiting_.end()) waiting_.push_back(path);
        wake_.notify_one();
    }

    void remove(const std::string& path) {
        std::lock_guard lock(mutex_);
        samples_.erase(path);
        std::erase(waiting_, path);
    }

    Samples get(const std::string& path) {
        std::unique_lock lock(mutex_);
        Entry& entry = samples_[path];
        entry.lastWanted = ++wanted_;
        if (entry.samples) {
            // What stopped since the last look may be forgotten now.
            keepWithinBudget(path);
            return entry.samples;
        }
        std::erase(waiting_, path);
        return decode(path, lock);
    }

private:
    struct Entry {
        Samples samples;
        std::uint64_t lastWanted = 0;
    };

    // Entered and left with the lock held, but reads and decodes without it, so that others can
    // use the cache meanwhile. If two threads decode one path, the first result is cached and the
    // second just returned. A failed decode leaves the entry empty, so the next `get` tries again.
    Samples decode(const std::string& path, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        const Samples decoded = decodeWhole(Files::read(path).value_or(""));
        lock.lock();
        if (const auto wanted = samples_.find(path); wanted != samples_.end() && !wanted->second.samples) {
            wanted->second.samples = decoded;
            keepWithinBudget(path);
        }
        return decoded;
    }

    void keepWithinBudget(const std::string& spared) {
        size_t held = 0;
        for (const auto& [path, entry] : samples_) held += entry.samples ? entry.samples->alen : 0;
        while (held > budget_) {
            auto oldest = samples_.end();
            for (auto it = samples_.begin(); it != samples_.end(); ++it) {
                // A count above 1 means that something besides the cache holds the samples, such
                // as a channel.
                const bool playing = it->second.samples.use_count() > 1;
                if (it->second.samples && !playing && it->first != spared &&
                    (oldest == samples_.end() || it->second.lastWanted < oldest->second.lastWanted))
                    oldest = it;
            }
            // What is left is playing or spared, so the budget may be exceeded for now.
            if (oldest == samples_.end()) return;
            held -= oldest->second.samples->alen;
            oldest->second.samples.reset();
        }
    }

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request the wait can still report waiting paths; the second test leaves
        // them undecoded.
        while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
            const std::string path = std::move(waiting_.front());
            waiting_.pop_front();
            decode(path, lock);
        }
    }

    const size_t budget_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::map<std::string, Entry> samples_;
    std::deque<std::string> waiting_;
    std::uint64_t wanted_ = 0;
    // Last, so that the thread starts after the members it uses are built and is joined before
    // they go.
    std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

struct OpenDevice {
    ~OpenDevice() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

class MixerAudio : public AudioBackend {
public:
    explicit MixerAudio(size_t keptBytes) : cache_(keptBytes) {}
    ~MixerAudio() override { Mix_HaltChannel(-1); }

    void preload(const std::string& path) override { cache_.preload(path); }
    void uncache(const std::string& path) override { cache_.remove(path); }

    bool start(int id, const std::string& path, const PlayOptions& options) override {
        // SDL_mixer plays one music at a time, so a further streamed sound is decoded whole as an
        // effect.
        return options.streamed && !stream_.music ? startStream(id, path, options)
                                                  : startEffect(id, path, options);
    }

    void stop(int id) override {
        if (id == stream_.id) {
            Mix_HaltMusic();
            // Must come before the assignment below, which would replace the bytes ahead of the
            // music that reads them.
            stream_.music.reset();
            stream_ = {};
        } else {
            Mix_HaltChannel(channelOf(id));
            // The slot is emptied, not removed, since later channels must keep their numbers.
            channels_[channelOf(id)] = {};
        }
    }

    void setPaused(int id, bool paused) override {
        if (id == stream_.id) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(channelOf(id)) : Mix_Resume(channelOf(id));
        }
    }

    void setVolume(int id, float volume) override {
        id == stream_.id ? Mix_VolumeMusic(mixerVolume(volume))
                         : Mix_Volume(channelOf(id), mixerVolume(volume));
    }

    bool hasFinished(int id) const override {
        // The mixer reports a paused sound as playing, so it does not count as finished.
        return (id == stream_.id ? Mix_PlayingMusic() : Mix_Playing(channelOf(id))) == 0;
    }

private:
    static constexpr int noSound = 0;

    struct Channel {
        int id = noSound;
        Samples samples;
    };

    struct Stream {
        int id = noSound;
        // The decoder reads these for as long as the music lives.
        FileBytes bytes;
        std::shared_ptr<Mix_Music> music;
    };

    int channelOf(int id) const {
        // Gives the size of the list when the id is not found, which `startEffect` takes as the
        // need for a new channel.
        return static_cast<int>(std::ranges::find(channels_, id, &Channel::id) - channels_.begin());
    }

    bool startStream(int id, const std::string& path, const PlayOptions& options) {
        stream_.bytes = Files::map(path).value_or(FileBytes());
        const std::string_view bytes = stream_.bytes.view();
        Mix_Music* music = bytes.empty() ? nullptr : Mix_LoadMUS_RW(sourceOver(bytes), SDL_TRUE);
        if (!music) return false;
        stream_.id = id;
        stream_.music.reset(music, Mix_FreeMusic);
        setVolume(id, options.volume);
        // Here 1 means played once, while for a channel the number counts the repeats, so there it
        // is 0.
        if (Mix_PlayMusic(music, options.loop ? forever : 1) == 0) return true;
        stop(id);
        return false;
    }

    bool startEffect(int id, const std::string& path, const PlayOptions& options) {
        const Samples samples = cache_.get(path);
        if (!samples) return false;
        // With ids 3, 0 and 5 this is channel 1; with just 3 and 5 it is 2, and a third channel is
        // added.
        const int channel = channelOf(noSound);
        if (channel == std::ssize(channels_)) {
            channels_.emplace_back();
            Mix_AllocateChannels(channel + 1);
        }
        // A channel keeps the volume of its last sound, so it is set before the new one starts.
        Mix_Volume(channel, mixerVolume(options.volume));
        if (Mix_PlayChannel(channel, samples.get(), options.loop ? forever : 0) < 0) return false;
        channels_[channel] = {id, samples};
        return true;
    }

    // First, so that it closes after all that was decoded for it is freed.
    OpenDevice device_;
    SampleCache cache_;
    std::vector<Channel> channels_;
    Stream stream_;
};

} // namespace

std::unique_ptr<AudioBackend> openMixerAudio(size_t keptBytes) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferFrames) == 0) {
        // Now, so that no two threads load the decoder at once.
        Mix_Init(MIX_INIT_MP3);
        return std::make_unique<MixerAudio>(keptBytes);
    }
    logError("no sound device, so the game will be silent: {}", SDL_GetError());
    // Once the device is open, `OpenDevice` does this instead.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // `AudioEngine::setBackend` turns null into a silent back end.
    return nullptr;
}

} // namespace kovra
