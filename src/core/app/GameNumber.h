// The numbers of the scenes and of the six homes. Stored progress and the content tables rely on them.
#pragma once

namespace kovra {

enum class GameNumber {
    None = 0,
    Room = 1,
    PuzzleChoice = 2,
    Puzzle = 3,
    Trunk = 4,
    FacePainting = 5,
    PetChoice = 6,
    PetCrown = 7,
    CoffeeOrCake = 8,
    Coffee = 9,
    CakeBatter = 10,
    CakeBake = 11,
    CakeDeco = 12,
    HairSalon = 13,
    Doctor = 14,
    Sushi = 15,
    DishMenu = 16,
    Noodles = 17,
    MeatCutting = 18,
    Wok = 19,
    KungPao = 20,
    GroupPhoto = 21,
    Feast = 22,
    TeaParty = 23,
    PhotoWall = 24,
    WorldMap = 25,
};

// Homes are counted with and spelt into names ("castle003"), so they convert to int.
enum HomeType : int { NoHome = 0, PalaceHome, GardenHome, CoffeeHome, IceHome, LanternHome, ForestHome };

// The stars earned in one game, 0 to 3.
using ProgressStar = int;

// What is fixed about a scene, whatever its class.
struct GameInfo {
    const char* code;  // also its sound group; null for a scene without one of its own
    HomeType home;     // where the boat lies after a visit; NoHome leaves it where it was
    const char* music; // a sound id
};

const GameInfo& gameInfo(GameNumber number);
// The scene that opens when the boat arrives; None for a number that is no home.
GameNumber firstGameOf(int home);

} // namespace kovra
