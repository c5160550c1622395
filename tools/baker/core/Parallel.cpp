/*
 * Hands out indexes from a shared counter to the calling thread and its helpers, whose number is
 * held down by one global count of spare threads. The caller works too, so a nested call gets on
 * even when no thread is spare.
 */
#include "baker/core/Parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace kovra::baker {

namespace {

std::atomic<int> spareThreads = int(std::thread::hardware_concurrency()) - 1;

bool takeSpareThread() {
    // Subtracting before looking keeps two threads from both taking the last one; a failed try is
    // given back.
    if (spareThreads.fetch_sub(1) > 0) return true;
    ++spareThreads;
    return false;
}

} // namespace

void setThreadCount(int count) {
    // Overwrites the count, so call it while no parallelFor is running.
    spareThreads = count - 1;
}

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Each index has its own slot, so no lock is needed, and one failure does not stop the other
    // items.
    std::vector<std::exception_ptr> failures(count);
    const auto attempt = [&](size_t index) {
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    const auto help = [&] {
        for (size_t index = next++; index < count; index = next++) attempt(index);
        ++spareThreads;
    };

    std::vector<std::jthread> helpers;
    for (size_t index = next++; index < count; index = next++) {
        // Tried again before each item, to pick up threads that other calls have released
        // meanwhile.
        for (size_t waiting = next; waiting < count && takeSpareThread(); ++waiting)
            helpers.emplace_back(help);
        attempt(index);
    }
    // While this thread only waits, another may work in its place.
    ++spareThreads;
    // Destroying a jthread joins it.
    helpers.clear();
    --spareThreads;

    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

} // namespace kovra::baker
