// One way to win a scene by touches alone. A walk begins when its first scene has just opened, marks each
// stage with `player.stage`, and ends on arrival in the next scene. The tests replay every walk at each
// window shape and with every disturbance, and the bench measures its stages, so a walk must find things by
// name and wait for conditions, and must work with any seed.
#pragma once

#include "drive/Player.h"

namespace kovra {

struct Walk {
    using Steps = void (*)(Player&);

    // Enters the walk in the list: `const Walk walk("coffee", GameNumber::Coffee, makeCoffee);`
    Walk(std::string name, GameNumber start, Steps steps);

    // In the order of their scenes.
    static const std::vector<const Walk*>& all();
    // Throws `Stuck` for an unknown name.
    static const Walk& named(const std::string& name);

    // Opens the first scene and goes to the end.
    void play(Player& player) const;
    // Goes only as far as that stage.
    void playUntil(Player& player, const std::string& stage) const;
    // For each stage, a new player goes that far and then does something else.
    void leaveAtEveryStage(const Player::Options& options,
                           const std::function<void(Player&, const std::string& stage)>& instead) const;

    const std::string name;
    const GameNumber start;
    const Steps steps;
};

} // namespace kovra
