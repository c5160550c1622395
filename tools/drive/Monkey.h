// A very small child: taps, drags and rubs at random, mostly on things that react, now and then with a
// second finger, presses the back key and sends the game to the background. The same seed does the same.
#pragma once

#include "drive/Player.h"

#include <random>

namespace kovra {

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), dice_(seed) {}

    // Gives the number of input events, at least that many. No finger is down afterwards.
    int play(int events);

private:
    void act();
    void stroke(int finger);
    void goAwayAndComeBack();
    void down(int finger);
    void moveTo(Vec2 point, int finger);
    void up(int finger);
    Vec2 anywhere();
    Vec2 somethingThatReacts();
    int roll(int sides) { return static_cast<int>(dice_() % sides); }
    float between(float low, float high) { return low + (high - low) * roll(1001) / 1000; }

    Player& player_;
    std::mt19937 dice_;
    int events_ = 0;
};

} // namespace kovra
