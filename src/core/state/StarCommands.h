// The commands that carry stars and gifts. Make one with `make<GameStarCommand>(stars)` and queue it.
#pragma once

#include "core/app/GameNumber.h"
#include "core/state/GameCommand.h"
#include "engine/render/Pictures.h"

namespace kovra {

// Flies the stars into the scene's counter. Those still in the air when the scene ends count all the same.
// Stars that the result kept in the store beforehand are only shown as they land.
class GameStarCommand : public GameCommand {
public:
    explicit GameStarCommand(ProgressStar stars = 0) : starNum_(stars) {}
    // The flying star's, for every scene that may run the queue to hold.
    static Pictures pictures();

    void execute(PBase* scene) override;
    ProgressStar getStarNum() const { return starNum_; }
    void setStarNum(ProgressStar stars) { starNum_ = stars; }

private:
    ProgressStar starNum_;
};

// Sets the scene's progress stars and ends the chain.
class GameSaveStarCommand : public GameStarCommand {
public:
    using GameStarCommand::GameStarCommand;
    void execute(PBase* scene) override;
};

// Offers the gift dress of the current home, once for each home but the heroine's own.
class GameGaveClothsCommand : public GameCommand {
public:
    // Those of the gift that the current home owes, if it owes one, for the scene that runs the queue to
    // hold.
    static Pictures pictures();
    void execute(PBase* scene) override;
};

// Only passes on.
class GameMakePrincessCommand : public GameCommand {
public:
    void execute(PBase* scene) override;
};

// Queues a result's stars for the counter of the next scene, in place of whatever was queued. The stars of
// an older result that has not flown yet land at once.
void queueAward(ProgressStar stars);
// Empties the queue unless it begins with stars that a result has awarded. What was meant for the group photo
// is of no use elsewhere, and some of it would leave the scene blocked.
void dropUnfinishedResults();
// For the end of the game, after the last scene has gone: lands the awarded stars that are still queued, and
// gives the gift that would have followed them.
void settleQueuedResults();

} // namespace kovra
