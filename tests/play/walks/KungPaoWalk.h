// The moves of cooking the kung pao, for its walk and its tests.
#pragma once

#include "drive/Walk.h"

namespace kovra {

// Waits until the hand has brought the thing.
void awaitOffer(Player& player, const std::string& name);
// Down under the arrow, ending `drift` beside it; then waits for the knife to lie down again.
void strokeKnife(Player& player, float fromHeight = 390, float drift = 0);
void dragIntoWok(Player& player, const std::string& name);
// Once round.
void stirWok(Player& player);

} // namespace kovra
