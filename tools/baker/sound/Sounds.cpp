/*
 * Plans one job for each entry of a sheet; a job picks the generator for its entry, fits the
 * length, sets the loudness and writes the encoded file. The jobs share one parsed sheet and look
 * up their own entry when they run. The string handed over with a job holds the version, all
 * presets and that entry, so editing an entry changes one job's string and editing a preset
 * changes them all.
 */
#include "baker/sound/Sounds.h"

#include "baker/core/Description.h"
#include "baker/sound/Effect.h"
#include "baker/sound/Master.h"
#include "baker/sound/Score.h"
#include "baker/sound/Voice.h"

#include <cmath>
#include <memory>
#include <sstream>

namespace kovra::baker {

using namespace sound;

namespace {

constexpr int kVersion = 2;
constexpr const char* kPresetsFile = "sound/presets.toml";
constexpr double kEffectDecibels = -18, kMusicDecibels = -27;

struct Sheet {
    toml::table sounds, presets;
};

Channels render(const Settings& entry, int take, Chance& chance) {
    // A tune leaves here, before the loop and the longest length are looked at.
    if (entry.has("parts")) return playTune(entry, chance);
    Channels sound{entry.has("mood") ? singLine(entry, take, chance) : mixEffect(entry, take, chance)};
    if (entry.has("loop")) {
        wrapAround(sound, entry.positive("loop"));
    } else {
        trim(sound, entry.positive("longest", INFINITY));
    }
    return sound;
}

void bakeEntry(const std::string& name, const Settings& entry, Output& output) {
    const int takes = entry.positive("takes", 1);
    const bool wav = entry.flag("wav");
    for (int take = 0; take < takes; ++take) {
        // One take keeps the plain name, while two takes of "bark" become bark_1 and bark_2.
        const std::string file = takes == 1 ? name : fmt::format("{}_{}", name, take + 1);
        // Seeded by the file's name, so the takes differ from each other but come out the same on
        // every bake.
        Chance chance(file);
        Channels sound = render(entry, take, chance);
        setLoudness(sound,
                    (entry.has("parts") ? kMusicDecibels : kEffectDecibels) + entry.number("level", 0));
        output.write("sound/" + file + (wav ? ".wav" : ".mp3"), wav ? encodeWav(sound) : encodeMp3(sound));
    }
    // Comes last, since the calls above are what read the entry's keys.
    entry.rejectUnread();
}

std::string spelling(const toml::node& node) {
    std::ostringstream text;
    text << toml::node_view(node);
    return text.str();
}

} // namespace

std::vector<Job> planSounds(const Sources& sources, const std::string& source) {
    const auto sheet =
        std::make_shared<const Sheet>(parseDescription(sources.read(source), source),
                                      parseDescription(sources.read(kPresetsFile), kPresetsFile));
    const std::string shared = std::to_string(kVersion) + spelling(sheet->presets);
    std::vector<Job> jobs;
    for (const auto& [key, node] : sheet->sounds) {
        // The job keeps this copy of the name and a share of the sheet, so both outlive the
        // planning.
        const std::string name(key.str());
        jobs.push_back({name, shared + spelling(node), [sheet, name](Output& output) {
                            bakeEntry(name, Settings(*sheet->sounds.get(name), sheet->presets), output);
                        }});
    }
    return jobs;
}

} // namespace kovra::baker
