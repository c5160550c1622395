// Wordless lines: the speaker gives the timbre and the key, the mood the syllables, pace and melody.
#pragma once

#include "baker/sound/Settings.h"

namespace kovra::baker::sound {

Samples singLine(const Settings& line, int take, Chance& chance);
// One syllable along a curve of pitch, as a layer of an effect: a bark, a meow.
Samples call(const Settings& layer, double pitchFactor, Chance& chance);

} // namespace kovra::baker::sound
