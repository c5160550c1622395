/*
 * Plays the choice between coffee and cake, and then the coffee game. Both choices run through
 * choose, which differs only in the frame it taps and the game it expects next. The coffee itself
 * goes from table to stove to cup, in that order, and ends at TeaParty.
 */
#include "drive/Walk.h"

namespace kovra {
namespace {

void choose(Player& player, const std::string& frame, GameNumber game) {
    player.wait(1.5f);
    player.stage("dialogue");
    player.skipDialogue();
    player.node(frame);
    player.wait(3);
    player.stage("choice");
    player.tap(frame);
    player.arriveAt(game);
}

// A tool slides in before it may be taken, and stays in sight when its work is done.
void awaitTool(Player& player, const std::string& name) {
    player.await(name + " to be offered", [&] {
        Node* tool = player.find(name);
        return tool && Player::isTouchable(tool);
    });
    // Being touchable starts this extra pause; it does not replace it. A tool that stays in sight
    // between two uses gets the pause each time too.
    player.wait(0.6f);
}

void use(Player& player, const std::string& tool, const std::string& target, const std::string& stage) {
    awaitTool(player, tool);
    player.stage(stage);
    player.drag(tool, target);
}

void workAtTheTable(Player& player) {
    use(player, "pocket", "coffeeA_001", "beans");
    use(player, "coffeeB", "coffee001", "crank");
    player.wait(1);
    player.stage("grinding");
    player.down("coffeeA_001");
    // The slide is measured from where the finger is, not from the mill's centre. The finger then
    // stays down until coffee002 can be found, as lifting it earlier would end the hold before the
    // grinding has shown its result.
    player.slide(player.finger() + Vec2(80, 0));
    player.await("the ground coffee", [&] { return player.find("coffee002"); });
    player.up();
    // The same spoon is dragged twice, and each use waits for it afresh.
    use(player, "Spoon", "coffeepot", "first spoonful");
    use(player, "Spoon", "coffeepot", "second spoonful");
    use(player, "sugarSpoon", "coffeepot", "sugar");
    use(player, "kettle001", "coffeepot", "water");
}

void workAtTheStove(Player& player) {
    player.node("switch_on");
    player.wait(1);
    player.stage("stove");
    player.tap("switch_on");
    player.wait(1);
    player.stage("stirring");
    // The stirring is one long hold between two taps on the same switch, so the finger must be up
    // again before the second tap.
    player.down("sugar");
    player.wiggle(4.2f);
    player.up();
    player.stage("stirred");
    player.tap("switch_on");
}

void fillTheCup(Player& player) {
    use(player, "pot", "cup", "pouring");
    player.menu();
    player.stage("milk art");
    player.tapItem(3);
    player.node("nextButton");
    player.wait(1.5f);
    player.stage("art drawn");
    player.tapNext();
    player.wait(1);
    // The menu is asked for again after Next, before the items are used by index: index 3 belonged
    // to the milk art, while 0, 2 and 1 now mean decorations. One of them is dragged to the cup,
    // the others are tapped.
    player.menu();
    player.stage("decorations");
    player.tapItem(0);
    player.dragItem(2, "cup");
    player.wait(0.5f);
    player.tapItem(1);
    player.wait(2);
    player.stage("decorated");
    player.tapNext();
}

void makeCoffee(Player& player) {
    workAtTheTable(player);
    workAtTheStove(player);
    fillTheCup(player);
    player.arriveAt(GameNumber::TeaParty);
}

const Walk chooseCoffee("chooseCoffee", GameNumber::CoffeeOrCake,
                        [](Player& player) { choose(player, "coffeeframe", GameNumber::Coffee); });
const Walk chooseCake("chooseCake", GameNumber::CoffeeOrCake,
                      [](Player& player) { choose(player, "cakeframe", GameNumber::CakeBatter); });
const Walk coffee("coffee", GameNumber::Coffee, makeCoffee);

} // namespace
} // namespace kovra
