// Reads XML property lists into values. A missing or damaged file gives a null value and is reported by name.
#pragma once

#include "engine/files/Value.h"

namespace kovra {

Value loadPropertyList(const std::string& file);

// Data and dates come as their text.
Value parsePropertyList(std::string_view text);

} // namespace kovra
