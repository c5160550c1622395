/*
 * Chooses the pet and then makes its crown: shape, gems, decorations. The seed settles the pet and
 * the tapped shape, so the same seed makes the same choices. For the gems the walk reads the crown
 * itself: firstEmptyPlace gives the next open place, and cellShowing finds the menu cell with the
 * same picture.
 */
#include "core/crown/PetCrown.h"
#include "core/menus/ScrollLayer.h"
#include "drive/Walk.h"

namespace kovra {
namespace {

void chooseThePet(Player& player) {
    player.wait(1);
    player.stage("frames");
    // An odd seed takes the dog, an even one the cat.
    player.tap(player.pointOf(player.options().seed % 2 ? "dogframe" : "catframe"));
    player.arriveAt(GameNumber::PetCrown);
}

int cellShowing(Player& player, const std::string& picture) {
    const ScrollLayer* menu = player.menu();
    for (int index = 0; index < menu->getItemChildCount(); ++index) {
        if (menu->getItemFromIndex(index)->getItemFilePath() == picture) return index;
    }
    throw Stuck("the menu does not offer " + picture);
}

// Null when the crown is full.
Node* firstEmptyPlace(Player& player) {
    // A visible "fit_" child marks a place without a gem, so a place has to be hidden before the
    // search moves on to the next.
    for (Node* child : player.top<PetCrown>()->getCrownSprite()->children()) {
        if (child->name().starts_with("fit_") && child->isVisible()) return child;
    }
    return nullptr;
}

void crownThePet(Player& player) {
    player.menu();
    player.stage("shapes");
    player.dragItem(1, {500, 500});
    player.wait(0.5f);
    // The result is a cell from 0 to 7: seed 7 gives 9 % 8, which is cell 1.
    player.tapItem(static_cast<int>(player.options().seed + 2) % 8);
    player.wait(1);
    player.stage("shape-chosen");
    player.tapNext();

    player.menu();
    player.stage("gems");
    // The counter is the number of the gem about to be placed. Twelve may be tried; if a place is
    // still open at the thirteenth, the walk throws instead of going round forever.
    for (int placed = 1; Node* place = firstEmptyPlace(player); ++placed) {
        if (placed > 12) throw Stuck("the gems do not stay in the crown");
        if (placed == 3) player.stage("two-gems");
        const int cell = cellShowing(player, Player::pictureOf(place));
        player.dragItem(cell, place->worldPosition());
    }

    player.menu();
    player.stage("decorations");
    const Vec2 crown = player.top<PetCrown>()->worldPosition();
    // Two decorations go to mirrored spots, 110 to either side of the crown's position and 100
    // above it.
    player.dragItem(1, crown + Vec2(-110, 100));
    player.dragItem(2, crown + Vec2(110, 100));
    for (int cell : {3, 4, 5}) player.tapItem(cell);
    player.wait(2);
    player.stage("decorated");
    player.tapNext();
    player.arriveAt(GameNumber::GroupPhoto);
}

const Walk choice("petChoice", GameNumber::PetChoice, chooseThePet);
const Walk crown("petCrown", GameNumber::PetCrown, crownThePet);

} // namespace
} // namespace kovra
