// The moves of a child who plays the doctor, for the walk and for the tests.
#pragma once

#include "drive/Player.h"

namespace kovra {

// The keys of the tools on the shelf, from top to bottom.
std::vector<std::string> offeredTools(Player& player);
// The sprites of that picture that can be seen.
std::vector<Node*> symptoms(Player& player, const std::string& picture);
Vec2 boneOfPatient(Player& player, const std::string& bone);
// Takes a tool or a dressing and waits until it has stepped out from under the finger.
void takeUp(Player& player, const Spot& thing);
// Moves the finger so that `part` of what it holds comes to the goal, touching nothing on the way.
void bring(Player& player, const Node* part, Vec2 goal);
void awaitTray(Player& player);
// Picks from the panel that is opening.
void choose(Player& player, const std::string& icon);
void carryToTray(Player& player, Node* dressing);
// The whole treatment, until its tool is ticked off.
void treat(Player& player, const std::string& tool);

} // namespace kovra
