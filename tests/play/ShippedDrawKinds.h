// The list of kinds of draw that ships with the game, and what the play tests hold it to: each kind that
// play makes is on it, so that the covers have the driver meet it first, and it names no program that the
// game no longer draws with. A changed shader, blend or target fails them until the list is recorded again.
#pragma once

#include "drive/Player.h"
#include "engine/render/DrawKinds.h"

#include <string>

namespace kovra {

constexpr char shippedDrawKindsFile[] = "art/app/files/drawkinds.json";
constexpr char recordDrawKinds[] = "build/bench-frames --record art/app/files/drawkinds.json";

// Read as the game reads it at its launch: empty when it cannot be read.
DrawKindList shippedDrawKinds();

// A player draws to the screen only for a shot; this one draws every tick, as the game does.
void drawEveryTick(Player& player);

// Fails, naming each kind that the shipped list lacks, unless it holds every kind that was played.
void expectOnTheShippedList(DrawKindList played, const std::string& what);

// The first words of a program's fragment `main`, enough to tell which it is.
std::string beginningOf(const DrawKindList::Program& program);

} // namespace kovra
