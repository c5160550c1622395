// The whole game by touches alone: every home and every dish, and at the end the photo wall.
#pragma once

namespace kovra {

class Player;

// From the world map back to the world map, where all stars and gifts have been received.
void playWholeVoyage(Player& player);

} // namespace kovra
