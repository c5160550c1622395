/*
 * Cuts text into words and numbers, and writes numbers and XML text. takeNumber shortens the
 * caller's view as it reads, and parseNumbers repeats it until no number is left.
 */
#include "baker/core/Text.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kovra::baker {

namespace {
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBetweenNumbers = " \t\r\n,";
} // namespace

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

// Pieces are trimmed whatever the separators are: "rose : sky" split at ":" gives "rose" and
// "sky".
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = end + 1;
    }
    return pieces;
}

std::optional<double> takeNumber(std::string_view& text) {
    // Blanks and commas go even when no number follows, so that parseNumbers ends "1, 2 " with an
    // empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBetweenNumbers), text.size()));
    // from_chars does not accept a leading plus sign.
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which are refused here along with numbers out of
    // range.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

// Empty text gives an empty list; "3px" gives no list at all, since "px" remains.
std::optional<std::vector<double>> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (const auto number = takeNumber(text)) numbers.push_back(*number);
    if (!text.empty()) return std::nullopt;
    return numbers;
}

std::string numberText(double value, int decimals) {
    // With three decimals, 1.23456 becomes 1235 / 1000 and is written "1.235"; 2.0 is written "2".
    const double unit = std::pow(10.0, decimals);
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(value * unit) / unit + 0.0);
}

std::string escapedXml(std::string_view text) {
    std::string result;
    // The apostrophe is not escaped, so an attribute holding the result must stand in double
    // quotes.
    for (const char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}

bool matches(const std::string& pattern, const std::string& name) {
    // Without flags, a star also matches "/", and "?" and square brackets are special too. The
    // pattern must cover the whole name.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

} // namespace kovra::baker
