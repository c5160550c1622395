// A voice made from harmonics shaped by the resonances of a mouth. It sings for people and calls for
// animals.
#pragma once

#include "baker/sound/Settings.h"

namespace kovra::baker::sound {

// What a voice does over time, in seconds.
class Utterance {
public:
    // Spreads the letters of a syllable ("la", "wow", "mm") over a time: consonants are brief, and the
    // vowels share the rest. False if a letter has no sound. Syllables are added in order.
    bool say(const std::string& syllable, double start, double seconds, double strength = 1);
    void pause(double start, double seconds);
    // The points of the pitch are added in order too.
    void pitch(double time, double hertz) { hertz_.add(time, hertz); }

    Samples render(const Settings& speaker, Chance& chance) const;

private:
    Curve hertz_, voicing_, breath_;
    std::array<Curve, 3> formants_;
    double seconds_ = 0;
};

} // namespace kovra::baker::sound
