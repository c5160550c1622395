/*
 * Walks enter themselves in a sorted list as they are constructed, and are played whole or left at
 * a stage. Leaving works by throwing `Arrived` from `onStage` through the walk's steps, so the
 * steps must not swallow it. On arrival the callback is cleared, and the player can then go on
 * without being stopped again.
 */
#include "drive/Walk.h"

#include <algorithm>

namespace kovra {

namespace {

std::vector<const Walk*>& walks() {
    // Made on first use, so walks constructed before `main` find it whatever the order of their
    // files.
    static std::vector<const Walk*> list;
    return list;
}

struct Arrived {
    std::string stage;
};

} // namespace

Walk::Walk(std::string name, GameNumber start, Steps steps)
    : name(std::move(name)), start(start), steps(steps) {
    // The list keeps the address, so a walk must outlive every use of the list.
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
        if (reached == stage) throw Arrived{reached};
    };
    try {
        play(player);
    } catch (const Arrived&) {
        player.onStage = nullptr;
        return;
    }
    throw Stuck("the walk " + name + " has no stage " + stage);
}

void Walk::leaveAtEveryStage(const Player::Options& options,
                             const std::function<void(Player&, const std::string&)>& instead) const {
    for (int leaveAt = 0;; ++leaveAt) {
        Player player(options);
        // With two stages, the first player leaves at count 0 and the second at count 1; the third
        // is never stopped, plays to the end and returns.
        player.onStage = [leaveAt, count = 0](const std::string& reached) mutable {
            if (count++ == leaveAt) throw Arrived{reached};
        };
        try {
            return play(player);
        } catch (const Arrived& arrived) {
            player.onStage = nullptr;
            instead(player, arrived.stage);
        }
    }
}

} // namespace kovra
