/*
 * Makes one roll from nori to decorated plate and ends at the feast. The steps run in a fixed
 * order: rice, fillings, four swipes each way, five cuts, six pieces to the dish, then the
 * decorations. Where a tool is held, the offset between finger and tool is measured after the
 * touch and added to each target.
 */
#include "drive/Walk.h"

namespace kovra {
namespace {

void spreadRice(Player& player) {
    player.await("the spoon",
                 [&] { return player.find("spoon") && Player::isTouchable(player.find("spoon")); });
    player.stage("rice");
    Node* spoon = player.node("spoon");
    const Node* scoop = spoon->children().front();
    player.down(spoon);
    player.wait(0.2f);
    // Keeps the scoop, not the finger, on the target. With the finger at (500, 300) and the scoop
    // at (460, 340), the grip is (40, -40); for a bowl at (200, 200) the finger goes to (240,
    // 160).
    const Vec2 grip = player.finger() - scoop->worldPosition();
    player.slide(player.pointOf("rice_bowl") + grip);
    const Rect area = player.node("rice_area")->worldBox();
    player.scrub({area.x + grip.x, area.y + grip.y, area.width, area.height}, 60);
    player.up();
}

void swipeFourTimes(Player& player, const char* arrow, float way) {
    for (int swipe = 0; swipe < 4; ++swipe) {
        player.node(arrow);
        if (swipe == 2) player.stage(arrow);
        // The sign of way turns the stroke: 1 moves the finger by 80, -1 by -80.
        player.swipe("rolltouch_area", {0, 80 * way});
    }
}

void cutRoll(Player& player) {
    player.node("knife_shadow");
    player.stage("knife");
    Node* knife = player.node("knife");
    for (int cut = 0; cut < 5; ++cut) {
        player.down(knife);
        // Measured anew for each cut, as the knife is let go in between. The arrow is looked up
        // again too, so the stroke starts where it points now.
        const Vec2 grip = player.finger() - knife->worldPosition();
        player.slide(player.finger() + Vec2(-20, 20), 0.1f);
        const Vec2 arrow = player.pointOf("sushiarrowdown.png");
        player.slide(arrow + grip);
        player.slide(arrow + grip - Vec2(0, 220));
        player.up();
        player.wait(0.4f);
        if (cut == 2) player.stage("cutting");
    }
}

void makeSushi(Player& player) {
    player.await("the nori", [&] { return Player::isTouchable(player.node("noripiece_icon")); });
    player.stage("nori");
    player.carry("noripiece_icon", "bamboo");
    spreadRice(player);

    player.dragItem(0, "peicai_tips1");
    player.tapItem(1);
    player.wait(1);
    player.stage("fillings");
    player.tapItem(2);
    swipeFourTimes(player, "up", 1);
    swipeFourTimes(player, "down", -1);
    cutRoll(player);

    player.wait(1);
    for (int piece = 1; piece <= 6; ++piece) {
        if (piece == 4) player.stage("pieces");
        player.carry("piece" + std::to_string(piece), "dish");
    }

    player.tapItem(1);
    player.stage("plate");
    player.tapNext();
    for (int decoration : {0, 2, 3, 5, 6, 7}) player.tapItem(decoration);
    player.stage("decorations");
    player.tapNext();
    player.dragItem(2, "chopstickMarker");
    player.stage("chopsticks");
    player.tapNext();
    player.arriveAt(GameNumber::Feast);
}

const Walk walk("sushi", GameNumber::Sushi, makeSushi);

} // namespace
} // namespace kovra
