// The drive tool's language: one command a line, each answered with one line of JSON.
#pragma once

#include <string>

namespace kovra {

class Player;

std::string runCommand(Player& player, const std::string& line);

} // namespace kovra
