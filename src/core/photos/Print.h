// A saved photo as a sprite.
#pragma once

#include <string>

namespace kovra {

class HXSprite;

// Null for an empty name, and with a log line for a file that is gone or damaged.
HXSprite* loadPrint(const std::string& fileName);

} // namespace kovra
