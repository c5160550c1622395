/*
 * Bakes sound sources written in the tests and checks the bytes or the errors that come out. A
 * source goes into a temporary art folder beside the real presets, is planned into jobs, and the
 * jobs fill one output that is handed back as a map from path to bytes. Pitches are read from an
 * uncompressed wav, while compressed files are merely compared with each other. A mistake comes
 * out as an exception that carries its place.
 */
#include "baker/core/Files.h"
#include "baker/sound/Signal.h"
#include "baker/sound/Sounds.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace kovra::baker {
namespace {

// Bakes one source over the game's presets, and gives its files.
std::map<std::string, std::string> bakeSounds(const std::string& source) {
    // The presets are copied in first because the sources under test refer to their entries by
    // name. An error in planning or baking passes through to the caller.
    const TempDir art;
    art.write("sound/presets.toml", readFile(sourceDir() + "art/sound/presets.toml"));
    art.write("a.sound.toml", source);
    Output output;
    for (const Job& job : planSounds(Sources(art.path()), "a.sound.toml")) job.bake(output);
    return output.files();
}

// Which of the candidate pitches is strongest in a stretch of a stereo wav file.
double strongestPitch(const std::string& wav, double from, double to, const std::vector<double>& candidates) {
    constexpr size_t headerBytes = 44;
    const auto* samples = reinterpret_cast<const std::int16_t*>(wav.data() + headerBytes);
    // Compares the sound with a sine and a cosine of each pitch. Their joint length does not
    // depend on where in its swing the note starts, so the phase needs no search.
    return std::ranges::max(candidates, {}, [&](double hertz) {
        double sine = 0, cosine = 0;
        for (size_t i = sound::samplesIn(from); i < sound::samplesIn(to); ++i) {
            sine += samples[2 * i] * std::sin(sound::kTurn * hertz * sound::secondsOf(i));
            cosine += samples[2 * i] * std::cos(sound::kTurn * hertz * sound::secondsOf(i));
        }
        return std::hypot(sine, cosine);
    });
}

TEST(SoundSources, APatternFollowsTheChords) {
    const std::string wav = bakeSounds(R"([t]
        wav = true
        tempo = 120
        beats = 2
        chords = "Am | Bb F#m"
        parts = [{ play = "marimba", pattern = "r 1 | 3 f", low = "c5" }])")
                                .at("sound/t.wav");
    // Two bars of two beats at 120 a minute last 2 s, and a stereo sample of 16 bits takes 4
    // bytes.
    EXPECT_EQ(wav.size(), 44u + 2 * 4 * sound::kSampleRate);

    const auto hertzOf = [](int aboveA5) { return 880 * sound::fromSemitones(aboveA5); };
    std::vector<double> keys;
    for (int key = -12; key <= 12; ++key) keys.push_back(hertzOf(key));
    double start = 0;
    // One step each half second. The root of Am is a5, and its first note from c5 up is c5; the
    // third of d5, f5, bb5 is bb5; the fifth over f#5 is c#6.
    for (const int key : {0 /* a5 */, -9 /* c5 */, 1 /* bb5 */, 4 /* c#6 */}) {
        // Exact equality holds because the strongest pitch is one of the candidates, computed by
        // the same function.
        EXPECT_EQ(strongestPitch(wav, start + 0.02, start + 0.2, keys), hertzOf(key)) << "at " << start;
        start += 0.5;
    }
}

TEST(SoundSources, GiveTheSameBytesWhateverWasBakedBeforeAndTakesDiffer) {
    const std::string source = R"(
        chime = { takes = 2, layers = [{ like = "chime", notes = "c6 e6" }, { like = "glitter" }] }
        line = { speaker = "kovra", mood = "tell", takes = 2 })";
    const auto first = bakeSounds(source);
    // Another bake in between would shift the result if anything random were carried from one bake
    // to the next.
    bakeSounds(R"(other.layers = [{ like = "chime", notes = "c6 g4 - -" }])");
    EXPECT_TRUE(bakeSounds(source) == first);
    EXPECT_TRUE(first.at("sound/line_1.mp3") != first.at("sound/line_2.mp3"));
    EXPECT_TRUE(first.at("sound/chime_1.mp3") != first.at("sound/chime_2.mp3"));
}

TEST(SoundSources, AMistakeIsReportedAtItsLine) {
    const std::string tune = R"(tempo = 90, beats = 3, chords = "C | G", )";
    const std::pair<std::string, const char*> cases[] = {
        {R"(layers = [{ like = "kazoo" }])", "no \"kazoo\" among their layers"},
        {R"(layers = [{ like = "pop", gian = 3 }])", "\"gian\" means nothing here"},
        {R"(layers = [{ noise = 500 }])", "\"length\" is missing"},
        {R"(layers = [{ like = "chime", notes = "c6 h6" }])", "cannot read \"h6\""},
        {R"(speaker = "kovra", mood = "bored")", "no \"bored\" among their moods"},
        {tune + R"(parts = [{ play = "harp", notes = "c4 e4 g4 | b3 d4" }])",
         "differ in their number of steps"},
        {tune + R"(parts = [{ play = "harp", notes = "c4 | d4 | e4" }])", "3 written bars do not fill"},
    };
    for (const auto& [entry, reason] : cases) {
        const std::string source = "\nx = { " + entry + " }";
        EXPECT_THAT([&] { bakeSounds(source); },
                    testing::ThrowsMessage<SourceError>(testing::AllOf(
                        testing::StartsWith("art/a.sound.toml:2:"), testing::HasSubstr(reason))));
    }
}

} // namespace
} // namespace kovra::baker
