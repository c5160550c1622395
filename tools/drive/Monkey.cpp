/*
 * Plays by chance: play() calls act() until enough events have gone in, and act() rolls for one
 * gesture and carries it through to the last lift. Events are counted as they go in and a gesture
 * isn't cut short, so the total can pass the wanted number. All choices come from one generator,
 * so adding or moving a roll changes the whole play of a seed.
 */
#include "drive/Monkey.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace kovra {

int Monkey::play(int events) {
    for (events_ = 0; events_ < events;) {
        act();
        // The back key on the title ends the game, and a parent starts it again.
        if (director().hasEnded()) player_.restart();
    }
    return events_;
}

void Monkey::act() {
    // Out of 200 turns, on average 80 tap, 70 drag, 25 use two fingers, 22 wait, 1 presses the
    // back key and 2 leave the game for a while.
    const int choice = roll(200);
    if (choice < 80) {
        down(0);
        up(0);
        // Impatient fingers tap the same thing again.
        while (roll(4) == 0) {
            player_.tick(roll(20));
            player_.tap(player_.finger());
            // A tap is two events, a down and an up.
            events_ += 2;
        }
    } else if (choice < 150) {
        down(0);
        stroke(0);
        up(0);
    } else if (choice < 175) {
        down(0);
        stroke(0);
        down(1);
        stroke(roll(2));
        // Either finger may lift first, and the other goes on alone before it lifts too.
        const int first = roll(2);
        up(first);
        stroke(1 - first);
        up(1 - first);
    } else if (choice < 197) {
        player_.wait(between(0, 3));
    } else if (choice < 198) {
        player_.pressBack();
        ++events_;
    } else {
        goAwayAndComeBack();
    }
}

void Monkey::stroke(int finger) {
    const Vec2 from = player_.finger(finger);
    // Goes to a thing, or to a random point drawn halfway towards the centre of the window.
    const Vec2 to = roll(2) ? somethingThatReacts() : glm::mix(anywhere(), windowSize().center(), 0.5f);
    const int steps = 1 + roll(8);
    // The last step lands exactly on the goal.
    for (int i = 1; i <= steps; ++i) moveTo(glm::mix(from, to, static_cast<float>(i) / steps), finger);
    for (int rubs = roll(4) == 0 ? roll(20) : 0; rubs > 0; --rubs)
        moveTo(to + Vec2(between(-120, 120), between(-120, 120)), finger);
}

void Monkey::goAwayAndComeBack() {
    down(0);
    stroke(0);
    // Ends the touch without lifting it, so no up() follows here.
    input().cancelTouches();
    player_.application().enterBackground();
    player_.wait(roll(2) ? 1 : 40);
    player_.application().enterForeground();
    events_ += 2;
}

void Monkey::down(int finger) {
    player_.down(roll(5) == 0 ? anywhere() : somethingThatReacts(), finger);
    ++events_;
}

void Monkey::moveTo(Vec2 point, int finger) {
    player_.move(point, finger);
    ++events_;
}

void Monkey::up(int finger) {
    player_.up(finger);
    ++events_;
}

Vec2 Monkey::anywhere() {
    const float x = between(1, windowSize().width - 1);
    return {x, between(1, windowSize().height - 1)};
}

Vec2 Monkey::somethingThatReacts() {
    // A point smaller on each side than the window. Boxes are cut to it, so a thing that is partly
    // outside still gives a point that Player::down() accepts.
    const Rect window(1, 1, windowSize().width - 2, windowSize().height - 2);
    // The way out is seldom taken, so that most of the play is in the scene.
    const bool mayLeave = roll(20) == 0;
    std::vector<Rect> boxes;
    for (Node* node : player_.nodes()) {
        if (!Player::isTouchable(node) || (!mayLeave && node->name() == "homeButton")) continue;
        if (const Rect box = Player::boxOf(node); box.intersects(window))
            boxes.push_back(box.overlap(window));
    }
    if (boxes.empty()) return anywhere();
    const Rect box = boxes[roll(boxes.size())];
    // Keeps to the middle of the box: one from 100 to 200 is touched between 120 and 180.
    const float x = box.x + box.width * between(0.2f, 0.8f);
    return {x, box.y + box.height * between(0.2f, 0.8f)};
}

} // namespace kovra
