// A thread of its own that runs the tasks handed to it, one at a time and in their order. The tasks still
// waiting when it is destroyed are dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kovra {

template <class Task>
class Worker {
public:
    void add(Task task) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(task));
        wake_.notify_one();
    }

private:
    void work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
            Task task = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Task> waiting_;
    std::jthread thread_{[this](std::stop_token stop) { work(stop); }};
};

} // namespace kovra
