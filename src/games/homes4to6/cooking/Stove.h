// What frying the noodles and the kung pao have in common: the stove's switch, pouring, and the three side
// dishes that earn the stars.
#pragma once

#include "games/homes4to6/cooking/Cooking.h"

namespace kovra {

class HXSkeletonAnimation;

// A member of its scene. The first tap lights the stove.
class StoveSwitch {
public:
    // Binds the layout's "switch"; false without one. `onPressed` comes at once, `onLit` 1.5 s later.
    bool init(PBase* scene, std::string clickSound, std::string flameSound, std::function<void()> onLit,
              std::function<void()> onPressed = {});
    // While the stove is off, the finger points at the switch, which pulses.
    void showFingerOnSwitcher();
    // For when a snapshot has closed: the hint comes back after a while.
    void resumeHint();
    // The lit switch, once `init` has bound the switch.
    Pictures pictures() const;

private:
    PBase* scene_ = nullptr;
    Weak<HXSprite> switch_;
    bool on_ = false;
};

// The pages of the skeleton with that name, which `addPourer` shows.
Pictures pourerPictures(const std::string& name);
// Adds the skeleton with that name (less ".json") where `vessel` stands. Null when it is missing.
HXSkeletonAnimation* addPourer(const std::string& name, Node* parent, int z, const Node* vessel);
// Plays `stem` + "01" (tilting), loops "02" (flowing) that many times, and plays "03" (righting).
void pour(HXSkeletonAnimation* pourer, const std::string& stem, int loops, std::function<void()> atEnd,
          std::function<void()> onFlow = {});

class SideDishPicks {
public:
    // False, and nothing changes, once there are three.
    bool add(int item);
    bool isComplete() const { return picks_.size() == 3; }
    // One for each different side dish, from the second pick on.
    ProgressStar stars() const;

private:
    std::vector<int> picks_;
};

} // namespace kovra
