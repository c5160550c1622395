/*
 * Checks the audio engine twice: on silent playback, where the virtual clock decides when a sound
 * ends, and on the real mixer, where a hook reads the mixed samples. Both use the one shared
 * AudioEngine, so the fixture takes the backend away and resets the volume after each test. Sound
 * files are generated into a temporary folder. Tests of the mixer run in real time and therefore
 * poll for a state instead of ticking the clock.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundLength.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"
#include "support/Mutations.h"
#include "support/Paths.h"
#include "support/SampleSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <thread>

namespace kovra {
namespace {

using State = AudioEngine::State;

// Silent frames of 128 kbit/s at 44.1 kHz, after a tag.
std::string mp3Of(int frames) {
    // The tag is a header of 10 bytes, which says that 0x20 bytes follow, and then those bytes.
    // The length 10 has to be given, as the text contains zero bytes. A frame is 3 + 414 = 417
    // bytes, which is 144 * 128000 / 44100 rounded down.
    std::string bytes = std::string("ID3\4\0\0\0\0\0\x20", 10) + std::string(0x20, '\0');
    for (int i = 0; i < frames; ++i) bytes += "\xFF\xFB\x90" + std::string(414, '\0');
    return bytes;
}

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override {
        // The engine outlives the test, so a backend or a volume left in it would reach the next
        // one.
        audio.setBackend(nullptr);
        audio.setGlobalVolume(1);
    }

    TempDir folder;
    AudioEngine& audio = AudioEngine::instance();
    const std::string second = folder.write("second.wav", wavOf(1));
    const std::string damaged = folder.write("damaged.mp3", "not a sound");
};

TEST_F(AudioTest, SilentSoundsLastAsLongAsTheirFilesNotCountingPauses) {
    const int once = audio.play(second), looped = audio.play(second, {.loop = true});
    wait(0.9f);
    // Paused after 0.9 of its one second. The five seconds of pause do not count: it still plays
    // at 0.95 and has ended at 1.05, while the looped one goes on.
    audio.pause(once);
    wait(5);
    EXPECT_EQ(audio.state(once), State::Paused);
    audio.resumeAll();
    wait(0.05f);
    EXPECT_EQ(audio.state(once), State::Playing);
    wait(0.1f);
    EXPECT_EQ(audio.state(once), State::Unknown);
    EXPECT_EQ(audio.state(looped), State::Playing);
}

// As the mixer decodes a preloaded sound ahead, its first play in a scene reads nothing from the disk.
TEST_F(AudioTest, APreloadedSilentSoundIsReadAheadAndNotAsItFirstPlays) {
    audio.preload(second);
    int reads = 0;
    Files::setReader([&](const std::string& path) {
        ++reads;
        return Files::readFromDisk(path);
    });
    const int id = audio.play(second);
    // Puts the usual reader back before the counter that the other one refers to goes out of
    // scope.
    Files::setReader({});
    EXPECT_EQ(reads, 0);
    wait(0.9f);
    EXPECT_EQ(audio.state(id), State::Playing);
    wait(0.2f);
    EXPECT_EQ(audio.state(id), State::Unknown);
}

TEST_F(AudioTest, StaleIdsNeverReachALaterSound) {
    const int stale = audio.play(second);
    wait(2);
    const int fresh = audio.play(second);
    // An id whose sound has ended, and the invalid one, must be ignored even though a new sound is
    // playing.
    for (const int id : {stale, AudioEngine::invalidId}) {
        audio.pause(id);
        audio.setVolume(id, 0);
        audio.stop(id);
    }
    EXPECT_EQ(audio.state(fresh), State::Playing);
    EXPECT_EQ(audio.volume(fresh), 1);
}

TEST_F(AudioTest, TheGlobalVolumeCountsAtTheTimeOfEachCall) {
    SilentAudio& speaker = SilentAudio::install();
    // A volume above 1 is heard as 1. The later change of the global volume does not touch this
    // sound, while the next one starts at 0.5 * 0.5 = 0.25.
    const int early = audio.play(second, {.volume = 7});
    audio.setGlobalVolume(0.5f);
    const int late = audio.play(second, {.volume = 0.5f});
    EXPECT_EQ(speaker.heardVolume(early), 1);
    EXPECT_EQ(speaker.heardVolume(late), 0.25f);

    // Applies to the sounds already playing except the one named. The sound's own volume stays 1;
    // only what is heard changes.
    audio.applyGlobalVolume(0, late);
    EXPECT_EQ(speaker.heardVolume(early), 0);
    EXPECT_EQ(speaker.heardVolume(late), 0.25f);
    EXPECT_EQ(audio.volume(early), 1);
}

TEST_F(AudioTest, MissingAndDamagedFilesAreReported) {
    EXPECT_EQ(audio.play("gone.mp3"), AudioEngine::invalidId);
    EXPECT_EQ(audio.play(damaged), AudioEngine::invalidId);
    EXPECT_THAT(missingSoFar(), testing::UnorderedElementsAre("sound gone.mp3", "sound " + damaged));
}

TEST(SoundLength, CountsMp3FramesAndSurvivesDamage) {
    // A frame holds 1152 samples, so 100 of them last about 2.61 seconds; the tag in front must
    // not count.
    EXPECT_NEAR(soundLength(mp3Of(100)).value(), 100 * 1152 / 44100.0, 1e-6);
    for (const std::string& whole : {mp3Of(2), wavOf(0.001)}) {
        // For damaged bytes either no length or one that is not negative will do; what matters is
        // that reading them ends.
        for (const std::string& bytes : mutationsOf(whole, 1000))
            EXPECT_GE(soundLength(bytes).value_or(0), 0);
    }
}

// The real mixer on SDL's driver without a device, listened to after it has mixed.
class MixerTest : public AudioTest {
protected:
    void SetUp() override {
        // The override priority makes the hint win over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        auto mixer = openMixerAudio();
        ASSERT_TRUE(mixer);
        audio.setBackend(std::move(mixer));
        // Called on the mixer's own thread, which is why level is atomic. The first sample of a
        // block is enough, as the test sounds hold one constant level.
        Mix_SetPostMix(
            [](void*, Uint8* samples, int) { level = *reinterpret_cast<Sint16*>(samples) / 32767.0; },
            nullptr);
    }

    static bool soon(const std::function<bool()>& holds) {
        // Waits up to 2000 * 5 ms = 10 seconds of real time, but returns as soon as the condition
        // holds.
        for (int i = 0; i < 2000 && !holds(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return holds();
    }
    static bool hears(double expected) {
        return soon([expected] { return std::abs(level - expected) < 0.01; });
    }

    static inline std::atomic<double> level;
};

TEST_F(MixerTest, MixesEffectsOverStreamedMusic) {
    // The file holds a level of 0.5, so the music gives 0.5 * 0.5 = 0.25. The effect adds 0.5 to
    // make 0.75, and later 0.5 * 0.25 = 0.125 when it is heard alone.
    const int music = audio.play(second, {.loop = true, .volume = 0.5f, .streamed = true});
    EXPECT_TRUE(hears(0.25));
    audio.preload(second);
    const int effect = audio.play(second, {.loop = true});
    EXPECT_TRUE(hears(0.75));
    audio.pause(music);
    EXPECT_TRUE(hears(0.5));
    audio.setVolume(effect, 0.25f);
    EXPECT_TRUE(hears(0.125));
    audio.resume(music);
    audio.stop(effect);
    EXPECT_TRUE(hears(0.25));

    // Music stopped while paused must not leave the pause behind for the music that follows.
    audio.pause(music);
    audio.stop(music);
    audio.play(second, {.loop = true, .streamed = true});
    EXPECT_TRUE(hears(0.5));
}

TEST_F(MixerTest, PlaysAnyNumberOfSoundsToTheirEnd) {
    const std::string mp3 = folder.write("short.mp3", mp3Of(4));
    std::vector<int> ids{audio.play(mp3, {.streamed = true})};
    // Far more at once than the eight channels that SDL_mixer starts with; each must get a valid
    // id and come to its end.
    for (int i = 0; i < 40; ++i) ids.push_back(audio.play(mp3));
    for (const int id : ids) {
        EXPECT_GT(id, 0);
        EXPECT_TRUE(soon([&] { return audio.state(id) == State::Unknown; }));
    }
    EXPECT_EQ(audio.play(damaged), AudioEngine::invalidId);
    EXPECT_EQ(audio.play(damaged, {.streamed = true}), AudioEngine::invalidId);
}

TEST_F(MixerTest, PastItsBudgetASilentEffectIsReadAgainButAPlayingOneSoundsOn) {
    // The argument of the next call is evaluated before setBackend runs, so without this line the
    // second mixer would be opened while the first still exists.
    audio.setBackend(nullptr);
    audio.setBackend(openMixerAudio(1));
    Mix_SetPostMix([](void*, Uint8* samples, int) { level = *reinterpret_cast<Sint16*>(samples) / 32767.0; },
                   nullptr);
    const std::string quiet = folder.write("quiet.wav", wavOf(0.3, 0.1));
    const int loop = audio.play(second, {.loop = true});
    EXPECT_TRUE(hears(0.5));
    audio.play(quiet);
    EXPECT_TRUE(hears(0.6)) << "the loop was not forgotten while it played";
    EXPECT_TRUE(hears(0.5));
    // Once the quiet one is silent, the next effect played forgets it.
    audio.stop(loop);
    audio.play(second);
    // The same name now holds a level of 0.2 instead of 0.1, so what is heard tells a fresh read
    // from a kept copy.
    folder.write("quiet.wav", wavOf(0.3, 0.2));
    EXPECT_TRUE(soon([&] { return audio.state(loop) == State::Unknown && level < 0.01; }));
    audio.play(quiet);
    EXPECT_TRUE(hears(0.2)) << "what was forgotten is read afresh";
}

TEST_F(AudioTest, NoDeviceIsOnlyALogLine) {
    // There is no driver of this name, so no device can be opened. Sounds must still count as
    // playing.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
    audio.setBackend(openMixerAudio());
    EXPECT_TRUE(logged("no sound device"));
    EXPECT_EQ(audio.state(audio.play(second)), State::Playing);
}

} // namespace
} // namespace kovra
