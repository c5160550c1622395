// A result that one scene queues and a later scene shows. Each command owns the next one and passes on to
// it when its work is done; a command that works over time keeps itself alive by a Ref in its callbacks.
#pragma once

#include "engine/base/Object.h"

namespace kovra {

class PBase;

class GameCommand : public Object {
public:
    // An override calls this first, and `commandCompletedCallBack` at its end unless it ends the chain.
    virtual void execute(PBase* scene);
    virtual void commandCompletedCallBack();
    // Runs the next command; after the last one the scene takes touches again.
    void gotoNextCommand(PBase* scene);
    void setNextCommand(GameCommand* command) { nextCommand_ = command; }

    int getCommandIndex() const { return commandIndex_; }
    void setCommandIndex(int index) { commandIndex_ = index; }

private:
    Weak<PBase> scene_;
    Ref<GameCommand> nextCommand_;
    int commandIndex_ = 0;
};

} // namespace kovra
