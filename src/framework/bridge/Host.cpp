/*
 * Keeps the pointer to the installed host and the queue that carries replies from any thread to
 * the frame loop. Posting and collecting share one mutex; delivery itself runs outside it.
 */
#include "framework/bridge/Host.h"

#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

Host* installedHost = nullptr;

} // namespace

Host::~Host() {
    // The test matters when another host has been installed meanwhile: destroying the old one must
    // not remove its successor.
    if (installedHost == this) installedHost = nullptr;
}

void Host::install(Host* host) {
    installedHost = host;
}

Host* Host::installed() {
    return installedHost;
}

void Host::postReply(int value, std::string text, int action) {
    const std::lock_guard lock(mutex_);
    replies_.push_back({value, std::move(text), action});
}

// The swap empties the queue under the lock, and the replies are handed over after it is released.
// A callback may therefore post a new reply without blocking on the mutex; that reply waits for
// the next call. Replies go out in the order they were posted.
void Host::deliverReplies() {
    std::vector<Reply> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(replies_);
    }
    for (const Reply& reply : due) HXUtils::cppcallback(reply.value, reply.text, reply.action);
}

} // namespace kovra
