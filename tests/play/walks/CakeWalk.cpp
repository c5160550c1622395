/*
 * Plays the cake games by touch in three legs: the batter ends at CakeBake, the baking at CakeDeco
 * and the decorating at TeaParty. The Walk objects at the end tie each leg to the game it starts
 * in. Tools are waited for with awaitTool, so that a drag or tap begins only when the tool can be
 * taken, and a stage is marked before or between the moves.
 */
#include "drive/Walk.h"
#include "framework/touch/HXBase.h"

namespace kovra {
namespace {

// Being touchable is not enough: the tool must also stand within the design width and below 768,
// so one still sliding in from outside is not grabbed. The lookup is part of the condition, so a
// tool that does not exist yet just counts as not ready.
void awaitTool(Player& player, const std::string& name) {
    player.await(name + " to be on offer", [&] {
        Node* tool = player.find(name);
        return tool && Player::isTouchable(tool) &&
               Rect(0, 0, player.options().width, 768).contains(tool->worldPosition());
    });
}

void use(Player& player, const std::string& tool, const std::string& target) {
    awaitTool(player, tool);
    player.drag(tool, target);
}

void offered(Player& player, const std::string& tool, const std::string& stage) {
    awaitTool(player, tool);
    player.stage(stage);
}

// The two batters differ only in the last ingredient. The chocolate stage waits for dish002 in
// both cases, and use then waits for the dish that is really dragged.
void mixBatter(Player& player, const std::string& dish) {
    offered(player, "flour", "flour");
    use(player, "flour", "mixBowl");
    // The egg is awaited for the stage but goes in last; milk and sugar come before it.
    offered(player, "egg", "ingredients");
    use(player, "milkBottle", "mixBowl");
    use(player, "sugarSpoon", "mixBowl");
    use(player, "egg", "eggHit");
    offered(player, "dish002", "chocolate");
    use(player, dish, "mixBowl");

    offered(player, "mixtrue_a", "whisk");
    player.down("mixtrue_a");
    player.wiggle(4.8f);
    player.up();

    // One bowl fills both moulds, so it has to be on offer again before the second pour.
    offered(player, "mixBowl002", "moulds");
    use(player, "mixBowl002", "smallArea");
    offered(player, "mixBowl002", "secondMould");
    use(player, "mixBowl002", "bigArea");
    player.arriveAt(GameNumber::CakeBake);
}

void flickIn(Player& player, const std::string& tin, const std::string& stage) {
    // The height is relative to the tin's parent: -1 still counts as down, 0 as risen.
    player.await(tin + " to rise", [&] { return player.node(tin)->position().y > -1; });
    player.stage(stage);
    player.flickUp(tin);
}

void bake(Player& player) {
    flickIn(player, "die002_b", "smallTin");
    flickIn(player, "die001_b", "bigTin");
    offered(player, "light_on", "switch");
    player.tap("light_on");
    player.wait(4);
    player.stage("baking");
    player.arriveAt(GameNumber::CakeDeco);
}

// Next takes one tap in three seconds.
void nextStep(Player& player, const std::string& stage) {
    // The wait follows the tap, so the button is ready again for whoever taps Next after this
    // step, including the last tap in decorate.
    player.tapNext();
    player.wait(3);
    player.menu();
    player.stage(stage);
}

void decorate(Player& player) {
    player.menu();
    player.stage("creams");
    player.tapItem(1);
    offered(player, "knife", "knife");
    // The blade is above and to the left of the finger.
    const Vec2 cake = player.pointOf("cream") + Vec2(80, -110);
    player.down("knife");
    // The area is 400 by 300 with the shifted point in its middle. With the cream at (500, 400)
    // the finger centres on (580, 290) and covers x 380 to 780 and y 140 to 440.
    player.scrub({cake - Vec2(200, 150), Size(400, 300)}, 100);
    player.up();

    nextStep(player, "garlands");
    for (int garland : {1, 2}) {
        player.tapItem(garland);
        player.wait(0.4f);
    }
    nextStep(player, "sweets");
    for (int sweet : {1, 2, 3}) player.tapItem(sweet);
    nextStep(player, "toppers");
    player.tapItem(1);
    player.node("nextButton");
    player.stage("done");
    player.tapNext();
    player.arriveAt(GameNumber::TeaParty);
}

const Walk whiteBatter("whiteBatter", GameNumber::CakeBatter,
                       [](Player& player) { mixBatter(player, "dish001"); });
const Walk darkBatter("darkBatter", GameNumber::CakeBatter,
                      [](Player& player) { mixBatter(player, "dish002"); });
const Walk baking("cakeBaking", GameNumber::CakeBake, bake);
const Walk decorating("cakeDecorating", GameNumber::CakeDeco, decorate);

} // namespace
} // namespace kovra
