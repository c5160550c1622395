/*
 * Keeps the fixed facts of the scenes in one table and answers lookups by scene number or by home.
 * gameInfo reads the row at the number's own value, so the rows must stay in the order of
 * GameNumber. firstGameOf is a separate mapping that does not consult the table.
 */
#include "core/app/GameNumber.h"

#include <array>

namespace kovra {

namespace {

// The size is the value of WorldMap plus one, 25 + 1. HairSalon is 13, so row 13, "P008", must be
// its row; a row put in the middle shifts those after it.
constexpr std::array<GameInfo, 26> games{{
    {nullptr, NoHome, "BG:001"},     // None
    {"P001", PalaceHome, "BG:002"},  // Room
    {"P002", PalaceHome, "BG:002"},  // PuzzleChoice
    {"P002", PalaceHome, "BG:002"},  // Puzzle
    {"P003", PalaceHome, "BG:002"},  // Trunk
    {"P004", GardenHome, "BG:003"},  // FacePainting
    {"P005", GardenHome, "BG:003"},  // PetChoice
    {"P005", GardenHome, "BG:003"},  // PetCrown
    {"P006", CoffeeHome, "BG:004"},  // CoffeeOrCake
    {"P006", CoffeeHome, "BG:004"},  // Coffee
    {"P007", CoffeeHome, "BG:004"},  // CakeBatter
    {"P007", CoffeeHome, "BG:004"},  // CakeBake
    {"P007", CoffeeHome, "BG:004"},  // CakeDeco
    {"P008", IceHome, "BG:003"},     // HairSalon
    {"P009", ForestHome, "BG:006"},  // Doctor
    {"P010", LanternHome, "BG:007"}, // Sushi
    {"P010", LanternHome, "BG:007"}, // DishMenu
    {"P011", LanternHome, "BG:007"}, // Noodles
    {"P012", LanternHome, "BG:007"}, // MeatCutting
    {nullptr, NoHome, "BG:001"},     // Wok
    {nullptr, NoHome, "BG:001"},     // KungPao
    {"P013", NoHome, "BG:005"},      // GroupPhoto
    {"P014", NoHome, "BG:005"},      // Feast
    {"P015", NoHome, "BG:005"},      // TeaParty
    {"P016", NoHome, "BG:001"},      // PhotoWall
    {"P017", NoHome, "BG:001"},      // WorldMap
}};

} // namespace

const GameInfo& gameInfo(GameNumber number) {
    // A negative number turns into a huge index here, so the one comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(number);
    // Row 0 stands in for an unknown number, so the reference is valid but its code is null.
    return games[index < games.size() ? index : 0];
}

GameNumber firstGameOf(int home) {
    switch (home) {
    case PalaceHome: return GameNumber::Room;
    case GardenHome: return GameNumber::FacePainting;
    case CoffeeHome: return GameNumber::CoffeeOrCake;
    case IceHome: return GameNumber::HairSalon;
    // Not the home's first row: Sushi is 15, DishMenu 16.
    case LanternHome: return GameNumber::DishMenu;
    case ForestHome: return GameNumber::Doctor;
    default: return GameNumber::None;
    }
}

} // namespace kovra
