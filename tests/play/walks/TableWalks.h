// What a child does at the feast and at the tea party, for their walks and their tests.
#pragma once

#include "drive/Player.h"
#include "games/table/TableScene.h"

namespace kovra {

// Throws `Stuck` in any other scene.
TableScene& tableOf(Player& player);
// Drags the avatar's guest out of the list and lets go over the chair's layer.
void dragGuest(Player& player, const std::string& avatar, const std::string& chair);
// Carries the chair's food to its guest's mouth, as soon as the guest is free.
void feed(Player& player, int chair);
void awaitFreeGuest(Player& player, int chair);
void pourInto(Player& player, int chair);

} // namespace kovra
