// Written music. Each word of a part lasts one step: a note ("c5", "f#4", "bb3"), notes together
// ("c5+e5"), "-" to hold the notes before and "." to rest. An accompaniment names places in the bar's
// chord instead of notes.
#pragma once

#include "baker/sound/Settings.h"

namespace kovra::baker::sound {

// A few notes on one instrument, as a layer of an effect.
Samples playPhrase(const Settings& layer, int transpose);
// A tune with all its parts, as a seamless loop.
Channels playTune(const Settings& tune, Chance& chance);

} // namespace kovra::baker::sound
