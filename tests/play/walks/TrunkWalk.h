// How the player packs the trunk, going by what the bubble shows.
#pragma once

#include "drive/Player.h"

namespace kovra {

// The thing whose picture is in the bubble.
Node* wantedThing(Player& player);
void dropIntoTrunk(Player& player, Node* thing);
// Packs until the bubble asks for the make-up box, and drops that in too. Returns once its things lie ready.
void packUntilTheBoxOpens(Player& player);
// The things that still lie outside the open make-up box.
std::vector<Node*> looseMakeUp(Player& player);
Node* placeOfMakeUp(const Node* thing);
// Returns when the dialog has gone.
void tidyMakeUpBox(Player& player);
void packTheRest(Player& player);

} // namespace kovra
