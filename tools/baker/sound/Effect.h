// An effect is a mix of layers: notes on an instrument, an animal's call, a gliding or struck tone,
// filtered noise, or a scatter of tiny grains (bubbles, crackle, beans). All layers are equally loud
// until their `gain` says otherwise.
#pragma once

#include "baker/sound/Settings.h"

namespace kovra::baker::sound {

Samples mixEffect(const Settings& effect, int take, Chance& chance);

} // namespace kovra::baker::sound
