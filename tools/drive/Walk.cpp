#include "drive/Walk.h"

#include <algorithm>

namespace kovra {

namespace {

std::vector<const Walk*>& walks() {
    static std::vector<const Walk*> list;
    return list;
}

struct Arrived {};

} // namespace

Walk::Walk(std::string name, GameNumber start, Steps steps)
    : name(std::move(name)), start(start), steps(steps) {
    walks().push_back(this);
    std::ranges::sort(walks(), {}, [](const Walk* walk) { return std::tie(walk->start, walk->name); });
}

const std::vector<const Walk*>& Walk::all() {
    return walks();
}

const Walk& Walk::named(const std::string& name) {
    const auto found = std::ranges::find(walks(), name, &Walk::name);
    if (found == walks().end()) throw Stuck("there is no walk " + name);
    return **found;
}

void Walk::play(Player& player) const {
    player.open(start);
    steps(player);
}

void Walk::playUntil(Player& player, const std::string& stage) const {
    player.onStage = [stage](const std::string& reached) {
        if (reached == stage) throw Arrived();
    };
    try {
        play(player);
    } catch (Arrived) {
        player.onStage = nullptr;
        return;
    }
    throw Stuck("the walk " + name + " has no stage " + stage);
}

} // namespace kovra
