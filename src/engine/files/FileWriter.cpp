/*
 * Runs file jobs one after another on a writer thread and calls their answers on the thread that
 * calls deliver or finish. A job joins the line in add, is run by work, and is answered once it is
 * over and at the front, so answers follow the line's order. One mutex guards the line and the
 * jobs' flags; it is let go during disk work and during answers.
 */
#include "engine/files/FileWriter.h"

#include "engine/files/Files.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace kovra {

namespace {

using TimePoint = std::chrono::steady_clock::time_point;

// A job goes from begun to over under the mutex, and done means nothing until over is set.
struct Job {
    enum class Kind { Write, Make, Remove, Then };

    Kind kind;
    std::string path;
    std::string bytes;
    FileWriter::Maker make;
    std::vector<FileWriter::Done> answers;
    bool begun = false;
    bool over = false;
    bool done = false;
};

bool run(Job& job) {
    switch (job.kind) {
    case Job::Kind::Write: return Files::write(job.path, job.bytes);
    case Job::Kind::Make: {
        // The maker runs on the writer thread, and what it holds is freed before the file is
        // written. If it returns nothing, the job fails and the file is left alone.
        const std::optional<std::string> bytes = std::exchange(job.make, nullptr)();
        return bytes && Files::write(job.path, *bytes);
    }
    case Job::Kind::Remove: return Files::remove(job.path);
    case Job::Kind::Then: return true;
    }
    return false;
}

} // namespace

struct FileWriter::Jobs {
    // Asked and not yet answered, in their order; the writer takes the first that it has not begun.
    std::deque<std::shared_ptr<Job>> line;
    std::mutex mutex;
    std::condition_variable_any changed;
    // The last member, so that the thread starts once the others exist and is joined before they
    // go.
    std::jthread writer{[this](std::stop_token stop) { work(stop); }};

    void add(Job job) {
        const std::lock_guard lock(mutex);
        if (job.kind == Job::Kind::Write) {
            const auto older = std::ranges::find_if(line, [&](const std::shared_ptr<Job>& waiting) {
                return waiting->kind == Job::Kind::Write && !waiting->begun && waiting->path == job.path;
            });
            // Only the newest bytes are written: the older write leaves the line, and its answers
            // come first and share the newer one's result.
            if (older != line.end()) {
                job.answers.insert(job.answers.begin(), (*older)->answers.begin(), (*older)->answers.end());
                line.erase(older);
            }
        }
        line.push_back(std::make_shared<Job>(std::move(job)));
        changed.notify_all();
    }

    std::shared_ptr<Job> firstNotBegun() const {
        const auto first =
            std::ranges::find_if(line, [](const std::shared_ptr<Job>& job) { return !job->begun; });
        return first == line.end() ? nullptr : *first;
    }

    void work(std::stop_token stop) {
        std::unique_lock lock(mutex);
        std::shared_ptr<Job> next;
        // After a stop request the wait still returns true while a job is left, so the line is
        // worked off before the thread ends.
        while (changed.wait(lock, stop, [&] { return (next = firstNotBegun()) != nullptr; })) {
            // Set under the lock, so that add cannot replace a write whose bytes are in use.
            next->begun = true;
            lock.unlock();
            const bool done = run(*next);
            lock.lock();
            next->done = done;
            next->over = true;
            changed.notify_all();
        }
    }
};

// Never destroyed: a job may still be answered while other statics end.
FileWriter& FileWriter::instance() {
    static auto* writer = new FileWriter;
    return *writer;
}

FileWriter::FileWriter() : jobs_(std::make_unique<Jobs>()) {}
FileWriter::~FileWriter() = default;

void FileWriter::write(std::string path, std::string bytes, Done done) {
    jobs_->add(
        {.kind = Job::Kind::Write, .path = std::move(path), .bytes = std::move(bytes), .answers = {done}});
}

void FileWriter::write(std::string path, Maker make, Done done) {
    jobs_->add(
        {.kind = Job::Kind::Make, .path = std::move(path), .make = std::move(make), .answers = {done}});
}

void FileWriter::remove(std::string path, Done done) {
    jobs_->add({.kind = Job::Kind::Remove, .path = std::move(path), .answers = {done}});
}

void FileWriter::then(Done done) {
    jobs_->add({.kind = Job::Kind::Then, .answers = {done}});
}

void FileWriter::deliver() {
    // The earliest time means no waiting, so only jobs already over are answered, up to the first
    // that is not; the latest waits for every job in line.
    answer(deterministic_ ? TimePoint::max() : TimePoint::min());
}

bool FileWriter::finish(std::chrono::milliseconds most) {
    const auto now = std::chrono::steady_clock::now();
    // Adding a huge limit to now would overflow, so it becomes no limit.
    const TimePoint until =
        most >= std::chrono::duration_cast<std::chrono::milliseconds>(TimePoint::max() - now)
            ? TimePoint::max()
            : now + most;
    // Repeats because answers may have asked for further jobs, which one round leaves in line.
    while (!answer(until)) {
        if (std::chrono::steady_clock::now() >= until) return false;
    }
    return true;
}

bool FileWriter::isBusy() const {
    const std::lock_guard lock(jobs_->mutex);
    // A job that is over but not yet answered still counts.
    return !jobs_->line.empty();
}

// Waits for each job until then, and answers those that are over; true when none is left.
bool FileWriter::answer(TimePoint until) {
    std::unique_lock lock(jobs_->mutex);
    // Counted at the start, so that an answer which keeps adding jobs cannot hold the caller in
    // this loop.
    for (size_t due = jobs_->line.size(); due > 0 && !jobs_->line.empty(); --due) {
        const std::shared_ptr<Job> first = jobs_->line.front();
        if (!first->over) {
            const auto start = std::chrono::steady_clock::now();
            if (until <= start) return false;
            const auto over = [&] { return first->over; };
            if (until == TimePoint::max())
                jobs_->changed.wait(lock, over);
            else
                jobs_->changed.wait_until(lock, until, over);
            waited_ += std::chrono::steady_clock::now() - start;
            if (!first->over) return false;
        }
        jobs_->line.pop_front();
        // Unlocked because an answer may add jobs or deliver, and the mutex is not recursive.
        lock.unlock();
        for (const Done& done : first->answers) {
            if (done) done(first->done);
        }
        lock.lock();
    }
    return jobs_->line.empty();
}

} // namespace kovra
