/*
 * Picks a picture from the shelf and carries six pieces to the places of the same number, with a
 * stage halfway, then waits to be back in the room.
 */
#include "drive/Walk.h"

#include <fmt/core.h>

namespace kovra {
namespace {

void solveTheFirstJigsaw(Player& player) {
    player.wait(3);
    player.stage("shelf");
    player.tap("sailing");
    player.arriveAt(GameNumber::Puzzle);
    player.stage("scattered");
    for (int k = 1; k <= 6; ++k) {
        if (k == 4) player.stage("half");
        player.carry(fmt::format("puzzleTouch_{}", k), fmt::format("puzzleBG_{}", k));
        player.wait(0.8f);
    }
    player.stage("whole");
    player.arriveAt(GameNumber::Room);
}

const Walk walk("jigsaw", GameNumber::PuzzleChoice, solveTheFirstJigsaw);

} // namespace
} // namespace kovra
