/*
 * Reads text into a double with `std::from_chars`, then fits that to the type asked for.
 */
#include "engine/files/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kovra {
namespace {

template <class T>
T clampTo(double number) {
    // NaN has no place between the limits, and casting it to int is undefined.
    if (std::isnan(number)) return 0;
    using Limits = std::numeric_limits<T>;
    // Clamped first, as casting a double beyond the range of int is undefined.
    return static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

double parse(std::string_view text, std::chars_format format) {
    // Blank text gives npos, which `min` cuts to the length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // `from_chars` accepts no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, format);
    return std::isfinite(number) ? number : 0;
}

} // namespace

double parseDouble(std::string_view text) {
    return parse(text, std::chars_format::general);
}

float parseFloat(std::string_view text) {
    return narrowToFloat(parseDouble(text));
}

int parseInt(std::string_view text) {
    // Fixed format stops at an exponent: "1e5" gives 1.
    return truncateToInt(parse(text, std::chars_format::fixed));
}

int truncateToInt(double number) {
    return clampTo<int>(number);
}

float narrowToFloat(double number) {
    return clampTo<float>(number);
}

} // namespace kovra
