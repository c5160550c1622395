// Damaged copies of a file's text, the same on every run, for showing that a reader survives them.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace kovra {

// Cut short, with a byte changed, with a stretch left out, or with a number replaced by something awkward.
inline std::vector<std::string> mutationsOf(const std::string& text, size_t count) {
    const std::vector<std::string> awkward{"-1",          "0",    "3",  "1e38", "-1e99", "1e-45", "1e-999",
                                           "99999999999", "null", "[]", "{}",   "\"x\"", "true"};
    std::mt19937 random(1);
    std::vector<std::string> copies(count, text);
    for (std::string& copy : copies) {
        const size_t at = random() % text.size();
        const size_t number = text.find_first_of("0123456789", at);
        const auto kind = random() % 8;
        if (kind == 0) {
            copy.resize(at);
        } else if (kind == 1) {
            copy.erase(at, random() % 40);
        } else if (kind == 2 || number == text.npos) {
            copy[at] = static_cast<char>(random());
        } else {
            const size_t end = text.find_first_not_of("0123456789.", number);
            copy.replace(number, end - number, awkward[random() % awkward.size()]);
        }
    }
    return copies;
}

} // namespace kovra
