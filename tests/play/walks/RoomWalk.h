// How the player gets about the heroine's room and its dress-up panel.
#pragma once

#include "core/menus/MakeUpLayer.h"
#include "drive/Player.h"

namespace kovra {

// Waits for the opening pan and for whatever flies into the counter.
void waitForTheRoom(Player& player);
// Drags the room until the thing is well within the window.
void lookAt(Player& player, const std::string& thing);

// Waits until the panel is shown and its lists are at rest.
MakeUpLayer* dressUpPanel(Player& player);
void openDressUpPanel(Player& player);
void chooseKind(Player& player, MakeItemType type);
// Scrolls to the item of the chosen kind, counted from 1.
MakeUpItem* reachOutfitItem(Player& player, int number);
// Pulls it out of the list and lets it go at that point.
void dragOutfitItem(Player& player, int number, Vec2 to);
// A point on her chest, which counts for every kind of item.
Vec2 heroineSpot(Player& player);

} // namespace kovra
