// The host's own words, on a card above the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kovra {

// Takes no touches and goes by itself; a new one replaces the last.
void showNotice(const std::string& text);
// Holds every touch back from the game until one of the buttons is pressed, and reports its index.
void showMessageBox(const std::string& text, const std::vector<std::string>& buttons,
                    std::function<void(int)> onButton);

} // namespace kovra
