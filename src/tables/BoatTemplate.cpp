/*
 * Generates the thirty routes between six different homes, so that "Home1:Home2" leads to
 * "Home1_Home2.plist", and the way back has a row and a file of its own.
 */
#include "tables/BoatTemplate.h"

#include <fmt/core.h>

namespace kovra {
namespace {

constexpr int homeCount = 6;

std::vector<BoatTemplate> makeRows(const std::string&) {
    std::vector<BoatTemplate> rows;
    for (int from = 1; from <= homeCount; ++from) {
        for (int to = 1; to <= homeCount; ++to) {
            if (from == to) continue;
            rows.push_back(
                {fmt::format("Home{}:Home{}", from, to), fmt::format("Home{}_Home{}.plist", from, to)});
        }
    }
    // A lookup of ":" thus finds a row, one with an empty path, and not null.
    rows.push_back({":"});
    return rows;
}

} // namespace

void BoatTemplate::InitData() {
    ConfigDataTemplate<BoatTemplate>::build(makeRows);
}

} // namespace kovra
