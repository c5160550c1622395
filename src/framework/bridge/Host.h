// What stands behind the bridge: the surroundings that own folders, message boxes, mail and the store. The
// game makes three kinds of call on it. A host never answers inside such a call: it posts its replies, and
// the frame loop hands them over on the GL thread, also while the animation is stopped.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace kovra {

class Host {
public:
    // A host that is destroyed while installed leaves the bridge without one.
    virtual ~Host();

    // Puts a host behind the bridge, without owning it. With none, calls do nothing and answers are empty.
    static void install(Host* host);
    static Host* installed();

    // Actions are those of BridgeAction.
    virtual void perform(int action, const std::string& text) = 0;
    // The outcome is expected as a reply; the value is the caller's tag for it.
    virtual void performWithReply(int action, int value, const std::string& text) = 0;
    virtual std::string answer(int action, const std::string& text) = 0;

    // Queues a reply. Safe on any thread.
    void postReply(int value, std::string text, int action);
    // Hands the queued replies to the game. The frame loop calls this once a frame.
    void deliverReplies();

private:
    struct Reply {
        int value;
        std::string text;
        int action;
    };

    std::mutex mutex_;
    std::vector<Reply> replies_;
};

} // namespace kovra
