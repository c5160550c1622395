// Numbers out of text, whatever the locale. Blanks before the number and anything after it are ignored; text
// without a number gives 0, and a number beyond the type its nearest limit.
#pragma once

#include <string_view>

namespace kovra {

double parseDouble(std::string_view text);
float parseFloat(std::string_view text);
int parseInt(std::string_view text);

// Toward zero.
int truncateToInt(double number);
float narrowToFloat(double number);

} // namespace kovra
