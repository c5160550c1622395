// What the three scenes of the kung pao share: their pictures, the helping hand and the idle pulses.
#pragma once

#include "games/homes4to6/cooking/Cooking.h"

namespace kovra {

std::string kungPaoPicture(const std::string& name);
// Plays one of the ranges in which the hand brings a thing or leaves, with its sound.
void moveHand(HXLayerJson* layout, const std::string& range, std::function<void()> atEnd = {});
// Starts the scene's action with that tag afresh: the thing pulses every six seconds.
void restartPulseHint(Node* scene, int tag, Node* thing);
// A tap on "bgc", "bge" or "bgf" makes all three jump, one after the other.
void jumpInTurnWhenTapped(HXLayerJson* layout);

} // namespace kovra
