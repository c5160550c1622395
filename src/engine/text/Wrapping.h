// UTF-8 text as characters and as lines. A line may break at a space or next to a Chinese character, but
// never before closing punctuation; a word too long for a line breaks where it must.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

struct Utf8Character {
    char32_t code;
    std::string_view bytes;
};

// A byte that starts no valid sequence counts as one replacement character.
std::vector<Utf8Character> charactersOf(std::string_view text);

// With a width of 0 or less, lines break only at "\n".
std::vector<std::string> wrapText(std::string_view text, float width,
                                  const std::function<float(std::string_view)>& measure);

} // namespace kovra
