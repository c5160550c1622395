/*
 * Renders parts to stereo with FluidSynth and mixes them. Each part becomes a sorted list of key
 * events, which a short-lived synth plays into a buffer piece by piece; the part is then scaled by
 * its measured loudness and added to the mix. One long-lived synth, the keeper, owns the loaded
 * soundfont and lends it to the others. A mutex guards that shared state, so parts render one at a
 * time even when several threads call.
 */
#include "baker/sound/Orchestra.h"

#include "baker/sound/Master.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace kovra::baker::sound {
namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// Rendered after the last event, so that releases and reverb can die away.
constexpr double kRingSeconds = 2.5;
constexpr double kCentsPerDoubling = 1200;
constexpr int kFullVelocity = 92, kMiddlePan = 64, kReverbSend = 56;
constexpr int kChannels = 16, kMostInstruments = 256;
constexpr int kPanControl = 10, kReverbControl = 91;

using Synth = std::unique_ptr<fluid_synth_t, std::function<void(fluid_synth_t*)>>;

struct Event {
    size_t sample;
    int velocity; // 0 ends the note, and so sorts before a new one on the same key
    int key;

    auto operator<=>(const Event&) const = default;
};

// Turns each note into a start and an end event. Full strength gives velocity 92; the clamp keeps
// a very soft note at 1 or more, because 0 would end it.
std::vector<Event> eventsOf(const Part& part) {
    std::vector<Event> events;
    for (const Note& note : part.notes) {
        events.push_back(
            {samplesIn(note.start), std::clamp<int>(note.strength * kFullVelocity, 1, 127), note.key});
        events.push_back({samplesIn(note.start + note.seconds), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

// The soundfont is compressed, so only the instruments in use are unpacked.
class Soundfont {
public:
    Soundfont() {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", true);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", false);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", false);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        // The keeper needs a channel for each instrument it keeps unpacked. The count is lowered
        // again below, before the synths that play are made from the same settings.
        fluid_settings_setint(settings_.get(), "synth.midi-channels", kMostInstruments);
        keeper_ = Synth(new_fluid_synth(settings_.get()), delete_fluid_synth);
        id_ = fluid_synth_sfload(keeper_.get(), kSoundfont, false);
        if (id_ == FLUID_FAILED)
            throw std::runtime_error(fmt::format("cannot load the soundfont {}", kSoundfont));
        fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
    }

    // A fresh synthesiser plays each part, so that no sound depends on what was baked before it.
    Channels play(const Part& part) {
        const std::vector<Event> events = eventsOf(part);
        // The events are sorted, so the last one marks the end. A part without notes has no last
        // event; partFor rejects it beforehand.
        Channels sound(2, Samples(events.back().sample + samplesIn(kRingSeconds)));
        // Declared before the synth, so the synth is destroyed, and gives the font back, while the
        // lock is still held.
        const std::lock_guard lock(mutex_);
        const Synth synth = synthFor(part);
        size_t done = 0;
        const auto playUntil = [&](size_t end) {
            fluid_synth_write_float(synth.get(), end - done, sound[0].data(), done, 1, sound[1].data(), done,
                                    1);
            done = end;
        };
        // Renders up to each event before sending it, so a note starts on its exact sample. MIDI
        // reads a note-on with velocity 0 as a note-off.
        for (const Event& event : events) {
            playUntil(event.sample);
            fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
        }
        playUntil(sound[0].size());
        return sound;
    }

private:
    // A new pair of bank and program gets the next free channel of the keeper, and a known pair
    // finds its old one.
    Synth synthFor(const Part& part) {
        // An instrument stays unpacked while a channel of the keeper has it.
        const int channel = kept_.try_emplace({part.bank, part.program}, kept_.size()).first->second;
        if (fluid_synth_program_select(keeper_.get(), channel, id_, part.bank, part.program) ==
            FLUID_FAILED) {
            throw std::runtime_error(
                fmt::format("the soundfont has no program {} in bank {}", part.program, part.bank));
        }
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(keeper_.get(), id_);
        // The keeper owns the font. The borrower must silence its voices and detach the font
        // before it is deleted, or it would free the font with itself.
        Synth synth(new_fluid_synth(settings_.get()), [font](fluid_synth_t* borrower) {
            fluid_synth_all_sounds_off(borrower, -1);
            fluid_synth_remove_sfont(borrower, font);
            delete_fluid_synth(borrower);
        });
        // Every channel starts on the grand piano, which would take over a second to unpack.
        for (int i = 0; i < kChannels; ++i) fluid_synth_unset_program(synth.get(), i);
        // The font may have another id in this synth than in the keeper, so the returned id is
        // used.
        fluid_synth_program_select(synth.get(), 0, fluid_synth_add_sfont(synth.get(), font), part.bank,
                                   part.program);
        // An offset to the instrument's own release, in timecents: a release of 2 adds 1200 and
        // doubles the time, 0.5 subtracts 1200. The release must be above 0.
        fluid_synth_set_gen(synth.get(), 0, GEN_VOLENVRELEASE, kCentsPerDoubling * std::log2(part.release));
        // Pan -1 gives 1, 0 gives 64 and 1 gives 127.
        fluid_synth_cc(synth.get(), 0, kPanControl, kMiddlePan + part.pan * (kMiddlePan - 1));
        fluid_synth_cc(synth.get(), 0, kReverbControl, kReverbSend);
        return synth;
    }

    std::mutex mutex_;
    // Declared before the keeper so that it is destroyed after it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    Synth keeper_;
    int id_;
    std::map<std::pair<int, int>, int> kept_;
};

} // namespace

Channels perform(const std::vector<Part>& parts) {
    // Loaded on the first call; C++ makes other threads wait until it is ready.
    static Soundfont soundfont;
    Channels mix(2);
    for (const Part& part : parts) {
        const Channels sound = soundfont.play(part);
        // The louder side sets the gain for both, so a panned part keeps its place.
        const double gain = fromDecibels(part.decibels) / std::max(loudness(sound[0]), loudness(sound[1]));
        for (size_t channel = 0; channel < mix.size(); ++channel)
            addInto(mix[channel], sound[channel], 0, gain);
    }
    return mix;
}

} // namespace kovra::baker::sound
