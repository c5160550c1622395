/*
 * Replaces, splits and parses text, and builds numbered names. The replacing functions come in
 * pairs, where the one that takes a value hands its copy to the one that works in place. The
 * parsers read small comma or bar separated formats and pass each field to the shared number
 * functions.
 */
#include "engine/files/Numbers.h"
#include "framework/utils/HXUtils.h"

#include <algorithm>
#include <fmt/core.h>

namespace kovra {
namespace {

constexpr auto npos = std::string::npos;

std::string zeroPadded(int value, int width) {
    // fmt throws on a negative width, hence the lower bound. A minus sign counts towards the
    // width: -5 at width 3 is "-05".
    return fmt::format("{:0{}}", value, std::max(width, 1));
}

} // namespace

std::string HXUtils::replace(std::string text, const std::string& from, const std::string& to) {
    replace(&text, from, to);
    return text;
}

bool HXUtils::replace(std::string* text, const std::string& from, const std::string& to) {
    const size_t found = text->find(from);
    if (found != npos) text->replace(found, from.size(), to);
    return found != npos;
}

std::string HXUtils::replaceAll(std::string text, const std::string& from, const std::string& to) {
    replaceAll(&text, from, to);
    return text;
}

void HXUtils::replaceAll(std::string* text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop below would not end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends too.
    for (size_t found = text->find(from); found != npos; found = text->find(from, found + to.size())) {
        text->replace(found, from.size(), to);
    }
}

std::vector<std::string> HXUtils::split(const std::string& text, const std::string& separator) {
    if (separator.empty()) return {text};
    std::vector<std::string> parts;
    for (size_t start = 0; start != npos;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        // Skips any run of the separator's characters, in whatever order, so "a,,b" gives two
        // parts and "a," just one. A separator at the very start still gives an empty first part,
        // and so does an empty text.
        start = text.find_first_not_of(separator, end);
    }
    return parts;
}

void HXUtils::split(const std::string& text, const std::string& separator,
                    std::vector<std::string>& appendTo) {
    std::ranges::move(split(text, separator), std::back_inserter(appendTo));
}

std::string HXUtils::stringAddInt(const std::string& prefix, int value, int width) {
    constexpr int widestWithZeros = 9;
    // Above a width of 9 the padding is spaces, not zeros. createFileName pads with zeros at any
    // width.
    return prefix + (width > widestWithZeros ? fmt::format("{:{}}", value, width) : zeroPadded(value, width));
}

void HXUtils::stringAddInt(std::string* text, int value, int width) {
    *text = stringAddInt(*text, value, width);
}

std::string HXUtils::createFileName(const std::string& prefix, int value, int width,
                                    const std::string& extension) {
    return prefix + zeroPadded(value, width) + extension;
}

std::string HXUtils::createFileNameSuffix(const std::string& prefix, int a, int b, int width) {
    return createFileName(prefix + zeroPadded(a, width) + "-", b, width);
}

std::vector<std::string> HXUtils::createFileList(const std::string& prefix, int count, int first, int width) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(createFileName(prefix, first + i, width));
    return names;
}

void HXUtils::parsePositionString(const std::string& text, float& x, float& y) {
    const size_t comma = text.find(',');
    // Without a comma x and y keep the values they had.
    if (comma == npos) return;
    std::string_view first = std::string_view(text).substr(0, comma);
    std::string_view second = std::string_view(text).substr(comma + 1);
    // One character is dropped from each end, whatever it is: "{12,34}" gives 12 and 34, but
    // "12,34" gives 2 and 3.
    if (!first.empty()) first.remove_prefix(1);
    if (!second.empty()) second.remove_suffix(1);
    x = parseFloat(first);
    y = parseFloat(second);
}

void HXUtils::parseIntString(const std::string& text, std::vector<int>& appendTo) {
    // An empty text adds nothing, and neither does a comma at the end: "1,2," gives 1 and 2.
    for (size_t start = 0; start < text.size();) {
        // A field has at least one character, even if that is a comma.
        const size_t end = std::min(text.find(',', start + 1), text.size());
        appendTo.push_back(parseInt(text.substr(start, end - start)));
        start = end + 1;
    }
}

Rgb HXUtils::parseColorString(const std::string& text) {
    const size_t first = text.find('|');
    const size_t second = first == npos ? npos : text.find('|', first + 1);
    // Fewer than two bars make the colour black; "255|128|0" has the two it needs.
    if (second == npos) return Rgb::black();
    return {parseInt(text), parseInt(text.substr(first + 1)), parseInt(text.substr(second + 1))};
}

} // namespace kovra
