// How the texts that cross the bridge are put together. Private to the bridge's own files.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>

namespace kovra::bridge_text {

inline std::string flag(bool value) {
    return value ? "1" : "0";
}

inline std::string withBars(std::initializer_list<std::string> fields) {
    return fmt::format("{}", fmt::join(fields, "|"));
}

inline std::string withCommas(std::initializer_list<std::string> fields) {
    return fmt::format("{}", fmt::join(fields, ","));
}

} // namespace kovra::bridge_text
