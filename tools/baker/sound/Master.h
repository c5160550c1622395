// The last steps of every sound: one loudness, clean ends or a seamless loop, and the file format.
#pragma once

#include "baker/sound/Signal.h"

#include <string>

namespace kovra::baker::sound {

// The RMS of the loudest fifth of a second, weighted like the ear.
double loudness(const Samples& samples);

// Brings the sound to a loudness in dB of full scale, or as near as its peaks allow.
void setLoudness(Channels& sound, double decibels);
// Drops the inaudible tail, and whatever exceeds `longest` seconds, and gives it quiet ends.
void trim(Channels& sound, double longest);
// Adds what rings on after the loop's end to its beginning.
void wrapAround(Channels& sound, double seconds);

std::string encodeWav(const Channels& sound);
// The file says how much padding the encoder added, so that a loop plays without a gap.
std::string encodeMp3(const Channels& sound);

} // namespace kovra::baker::sound
