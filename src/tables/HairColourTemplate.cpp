/*
 * Generates eight rows whose five icon fields all name the same picture: "P008_hair_003" has
 * "game/03_minigame/P008/paintIcon/003.png" in each. A ninth colour needs a higher colourCount and
 * a picture numbered 009.
 */
#include "tables/HairColourTemplate.h"

#include <fmt/core.h>

namespace kovra {
namespace {

constexpr int colourCount = 8;

std::vector<HairColourTemplate> makeRows(const std::string&) {
    std::vector<HairColourTemplate> rows;
    for (int number = 1; number <= colourCount; ++number) {
        const std::string icon = fmt::format("game/03_minigame/P008/paintIcon/{:03}.png", number);
        rows.push_back({fmt::format("P008_hair_{:03}", number), icon, icon, icon, icon, icon});
    }
    return rows;
}

} // namespace

void HairColourTemplate::InitData() {
    ConfigDataTemplate<HairColourTemplate>::build(makeRows);
}

} // namespace kovra
