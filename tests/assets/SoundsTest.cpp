// The baked sounds against the sound table, decoded as the game decodes them.
#include "support/Paths.h"
#include "tables/AnimeTemplate.h"
#include "tables/SoundTemplate.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <sstream>

namespace kovra {
namespace {

// Mix_LoadWAV converts a file to the format the mixer was opened with, so this one rate both opens
// the mixer and turns counts of samples into seconds.
constexpr int sampleRate = 44100;

struct Sound {
    std::vector<double> samples; // the left channel, -1 to 1

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
    // Needs at least one sample, since the greatest of an empty range is undefined.
    double peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

    // The softest and the loudest stretch of that length, in dB of full scale.
    std::pair<double, double> levels(double seconds) const {
        // A stretch longer than the sound shrinks to the whole sound; 0.2 s is 8820 samples.
        const size_t window = std::min<size_t>(seconds * sampleRate, samples.size());
        double energy = 0, least = INFINITY, most = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // A running sum of squares: the new sample comes in and the one that left the window
            // goes out, so one pass is enough for a window of any length.
            energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
            if (i + 1 >= window) least = std::min(least, energy), most = std::max(most, energy);
        }
        // The mean square is already a power, hence 10 and not 20: a steady 0.1 has a mean square
        // of 0.01, which is -20 dB.
        return {10 * std::log10(least / window), 10 * std::log10(most / window)};
    }
};

class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the audio starts, as SDL picks its driver then; the dummy one needs no
        // sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }

    // Only the sound: the window that other tests in this process draw into stays open.
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Empty if the file is missing or damaged.
    static Sound decode(const std::string& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV((bakedAssetsDir() + file).c_str()), Mix_FreeChunk);
        Sound sound;
        if (!chunk) return sound;
        const std::span stereo(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
        // Left and right samples alternate, so a step of two keeps to the left; -32768 becomes
        // exactly -1.
        for (size_t i = 0; i < stereo.size(); i += 2) sound.samples.push_back(stereo[i] / 32768.0);
        return sound;
    }

    struct Use {
        bool music = false;
        bool loop = false;
        // Stays infinite when nothing limits the length, and then any length passes.
        float longest = INFINITY;
    };

    // Every file that a row names in either value set, with the most that is asked of it.
    static std::map<std::string, Use> uses() {
        std::map<std::string, Use> uses{{"sound/notifi.mp3", {}}};
        for (const int language : {ConfigLanguageSetting::englishId, ConfigLanguageSetting::chineseId}) {
            ConfigLanguageSetting::instance()->setCurLanguage(language);
            const std::map<std::string, float> turns = dialogueTurns();
            SoundTemplate::InitData();
            for (const auto& [id, row] : ConfigDataTemplate<SoundTemplate>::mapdata) {
                std::istringstream files(row->files);
                // Names are parted by colons, and white space before a name is skipped: "a.mp3:
                // b.mp3" gives two files.
                for (std::string file; std::getline(files >> std::ws, file, ':');) {
                    Use& use = uses[file];
                    use.music = id.starts_with("BG:");
                    use.loop = use.music || row->loop;
                    // Limits of 3 and 2 seconds on one file leave 2; a duration of 0 sets no
                    // limit.
                    if (row->duration > 0) use.longest = std::min(use.longest, row->duration);
                    if (turns.contains(id)) use.longest = std::min(use.longest, turns.at(id));
                }
            }
        }
        return uses;
    }

    static std::map<std::string, float> dialogueTurns() {
        std::map<std::string, float> turns;
        AnimeTemplate::InitData();
        for (const auto& [key, row] : ConfigDataTemplate<AnimeTemplate>::mapdata) {
            turns[row->princessSound] = row->princessTime;
            turns[row->guestSound] = row->guestTime;
        }
        return turns;
    }
};

TEST_F(BakedSounds, AreAudibleUnclippedAndEndInTime) {
    // The ceiling of the loops is the floor of the other sounds, so the loudest fifth of a second
    // of a loop has to stay under that of a sound played once.
    constexpr double musicCeiling = -27, loudest = -16, softestBackground = -38;
    for (const auto& [file, use] : uses()) {
        SCOPED_TRACE(file);
        const Sound sound = decode(file);
        // The checks below read the first and the last sample, so an empty sound must not reach
        // them.
        if (sound.seconds() < 0.1) {
            ADD_FAILURE() << "missing, damaged or too short";
            continue;
        }
        const double level = sound.levels(0.2).second;
        EXPECT_LT(sound.peak(), 0.7);
        EXPECT_LE(sound.seconds(), use.longest);
        EXPECT_GT(level, use.loop ? softestBackground : musicCeiling);
        EXPECT_LT(level, use.loop ? musicCeiling : loudest);
        if (use.loop) continue;
        EXPECT_NEAR(sound.samples.front(), 0, 0.004) << "begins with a click";
        EXPECT_NEAR(sound.samples.back(), 0, 0.004) << "ends with a click";
    }
}

TEST_F(BakedSounds, LoopWithoutAGapOrAClick) {
    const int around = sampleRate / 20;
    for (const auto& [file, use] : uses()) {
        if (!use.loop) continue;
        SCOPED_TRACE(file);
        const Sound sound = decode(file);
        ASSERT_GT(sound.seconds(), use.music ? 25 : 3);
        // The last 50 ms followed by the first 50 ms, as a repeat is heard.
        Sound seam{{sound.samples.end() - around, sound.samples.end()}};
        seam.samples.insert(seam.samples.end(), sound.samples.begin(), sound.samples.begin() + around);
        EXPECT_GT(seam.levels(0.005).first, -65) << "the encoder's padding is heard";

        double largestStep = 0;
        for (int i = 1; i < std::ssize(seam.samples); ++i) {
            // The step across the joint is left out, because it is the one compared below with the
            // largest step inside the sound.
            if (i != around)
                largestStep = std::max(largestStep, std::abs(seam.samples[i] - seam.samples[i - 1]));
        }
        EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), largestStep);
    }
}

} // namespace
} // namespace kovra
