// The short notation for the keys of one track, and the arithmetic of putting tracks together.
#pragma once

#include "baker/animation/Animation.h"

namespace kovra::baker {

// Keys without times are spread over the length, which is 0 while it is not known.
Track parseTrack(const std::string& property, const std::string& text, double length, const Place& place);
std::vector<Event> parseEvents(const std::string& text, const Place& place);

// Adds the keys of another track, with their times scaled and then shifted.
void append(Track& track, const Track& other, double start, double stretch = 1);

} // namespace kovra::baker
