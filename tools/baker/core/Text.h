// Small readers and writers of text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovra::baker {

// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
std::string trimmed(std::string_view text);

// Reads one number from the front, after blanks and commas, and removes it.
std::optional<double> takeNumber(std::string_view& text);
// Empty unless the text holds nothing but numbers.
std::optional<std::vector<double>> parseNumbers(std::string_view text);

// The shortest text for a number rounded to so many decimals.
std::string numberText(double value, int decimals = 3);
std::string escapedXml(std::string_view text);
// A "*" in the pattern stands for any text.
bool matches(const std::string& pattern, const std::string& name);

} // namespace kovra::baker
