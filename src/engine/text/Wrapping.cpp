/*
 * Decodes UTF-8 and breaks text into lines that fit a width. wrapText splits the text at "\n",
 * then cuts lines off a paragraph with firstLineLength for as long as the rest measures too wide.
 * Lengths are in bytes but fall on the character borders that charactersOf finds.
 */
#include "engine/text/Wrapping.h"

#include <bit>

namespace kovra {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstIdeograph = 0x2E80;
constexpr std::u32string_view closingPunctuation = U",.!?:;)~，。！？、：；）》」”’…～";

Utf8Character firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading ones of the first byte give the length. 0xE4 has three, so 0xE4 0xB8 0xAD is one
    // character: the mask 0x0F leaves 4, and six bits from each further byte make 0x4E2D.
    const size_t length = std::countl_one(lead);
    if (length == 0) return {lead, text.substr(0, 1)};
    const Utf8Character invalid{replacementCharacter, text.substr(0, 1)};
    if (length == 1 || length > 4 || length > text.size()) return invalid;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return invalid;
        code = code << 6 | (byte & 0x3F);
    }
    return {code, text.substr(0, length)};
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || closingPunctuation.find(after) != std::u32string_view::npos) return false;
    return before == ' ' || before >= firstIdeograph || after >= firstIdeograph;
}

std::string_view withoutTrailingSpaces(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// In bytes; at least one character.
size_t firstLineLength(std::string_view text, float width,
                       const std::function<float(std::string_view)>& measure) {
    size_t length = 0;
    size_t lastBreak = 0;
    char32_t previous = 0;
    for (const Utf8Character& character : charactersOf(text)) {
        if (mayBreakBetween(previous, character.code)) lastBreak = length;
        const size_t longer = length + character.bytes.size();
        // Spaces never overflow a line; they hang over its end and are trimmed by wrapText. The
        // test for length lets the first character through however wide it is, so each cut makes
        // progress.
        if (length > 0 && character.code != ' ' && measure(text.substr(0, longer)) > width)
            return lastBreak > 0 ? lastBreak : length;
        length = longer;
        previous = character.code;
    }
    return length;
}

} // namespace

std::vector<Utf8Character> charactersOf(std::string_view text) {
    std::vector<Utf8Character> characters;
    while (!text.empty()) text.remove_prefix(characters.emplace_back(firstCharacter(text)).bytes.size());
    return characters;
}

std::vector<std::string> wrapText(std::string_view text, float width,
                                  const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        // For the last paragraph find returns npos, and substr cuts the count to what is left.
        // "a\n\nb" gives three lines with an empty one between, while a final "\n" adds none.
        std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        while (width > 0 && measure(paragraph) > width) {
            const size_t length = firstLineLength(paragraph, width, measure);
            // Nothing would be left for another line, as when only trailing spaces are too wide or
            // a single character is.
            if (length == paragraph.size()) break;
            lines.emplace_back(withoutTrailingSpaces(paragraph.substr(0, length)));
            paragraph.remove_prefix(length);
        }
        lines.emplace_back(paragraph);
    }
    return lines;
}

} // namespace kovra
