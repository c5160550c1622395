// Bakes a .sound.toml: every entry is a tune, a sung line or an effect, and becomes sound/<name>.mp3.
#pragma once

#include "baker/core/Job.h"

namespace kovra::baker {

std::vector<Job> planSounds(const Sources& sources, const std::string& source);

} // namespace kovra::baker
