// Plays notes on the instruments of the soundfont, which is loaded once for all sounds.
#pragma once

#include "baker/sound/Signal.h"

namespace kovra::baker::sound {

struct Note {
    double start, seconds;
    int key;
    double strength = 1;
};

struct Part {
    int bank, program;
    double release = 1; // scales how long a note rings after its end
    double decibels = 0;
    double pan = 0; // -1 left to 1 right
    std::vector<Note> notes;
};

// In stereo, and on until the notes have rung out. Each part is as loud as its `decibels` say, whatever
// the instrument. Safe on any thread.
Channels perform(const std::vector<Part>& parts);

} // namespace kovra::baker::sound
