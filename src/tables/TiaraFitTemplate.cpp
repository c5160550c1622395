/*
 * Builds the table of crown gems from a grid of crown, variant and place. The position in the grid
 * becomes the one-based key, and each gem number becomes an item key.
 */
#include "tables/TiaraFitTemplate.h"

#include <fmt/core.h>

namespace kovra {
namespace {

// One line for each crown: the gem numbers of its three variants, place by place.
constexpr int gems[][3][6] = {
    {{8, 4, 8}, {3, 15, 1}, {8, 2, 1}},
    {{7, 16, 12}, {7, 9, 7}, {15, 11, 15}},
    {{2, 15, 8, 2}, {15, 2, 6, 15}, {8, 2, 1, 2}},
    {{2, 15, 16, 15, 2}, {12, 13, 7, 13, 12}, {14, 7, 8, 7, 14}},
    {{11, 14, 10, 14, 11}, {9, 15, 9, 15, 9}, {12, 2, 7, 2, 12}},
    {{15, 7, 15}, {14, 11, 14}, {1, 6, 1}},
    {{3, 5, 3}, {5, 10, 16}, {12, 1, 8}},
    {{1, 16, 1}, {13, 4, 2}, {10, 12, 6}},
};

// The second variant of the first line, {3, 15, 1}, becomes "P005_crown_001:2" with P005_fit_003,
// P005_fit_015, P005_fit_001 and three empty fits.
std::vector<TiaraFitTemplate> makeRows(const std::string&) {
    std::vector<TiaraFitTemplate> rows;
    for (int crown = 0; crown < std::ssize(gems); ++crown) {
        for (int variant = 0; variant < std::ssize(gems[crown]); ++variant) {
            const auto fit = [&](int place) {
                const int gem = gems[crown][variant][place];
                // Places left out of the braces are zero-initialized, so 0 means that the crown
                // has no such place.
                return gem ? fmt::format("P005_fit_{:03}", gem) : "";
            };
            rows.push_back({fmt::format("P005_crown_{:03}:{}", crown + 1, variant + 1), fit(0), fit(1),
                            fit(2), fit(3), fit(4), fit(5)});
        }
    }
    rows.push_back({":"});
    return rows;
}

} // namespace

void TiaraFitTemplate::InitData() {
    ConfigDataTemplate<TiaraFitTemplate>::build(makeRows);
}

} // namespace kovra
