// Makes every write and removal of a file that the game asks for, on a thread of its own and in the order
// asked, so that no frame waits for the disk. A file is written whole, as `Files::write` writes it. A newer
// copy of a file whose write has not begun takes the older one's place, at the end of the line, and answers
// for both. Each job is answered once, on the game's thread, in a later `deliver`, which the director calls
// every frame; none is dropped, and `finish` waits for what was handed over, as the exit does.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kovra {

class FileWriter {
public:
    // Learns whether the job was done: the file written whole, or removed.
    using Done = std::function<void(bool done)>;
    // Makes a file's bytes on the writer's thread, as a picture's encoding; nothing when they cannot be made.
    using Maker = std::function<std::optional<std::string>()>;

    // How long the exit and the move into the background wait for what was handed over, at the most.
    static constexpr std::chrono::milliseconds patience{3000};

    static FileWriter& instance();

    void write(std::string path, std::string bytes, Done done = {});
    void write(std::string path, Maker make, Done done = {});
    void remove(std::string path, Done done = {});
    // Answered, with true, once every job asked before it has been.
    void then(Done done);

    // Answers the jobs that are done, in their order. What an answer asks for waits for the next delivery.
    void deliver();
    // Waits for every job asked so far, and for those that their answers ask for, and answers them; at most
    // that long. False when some are left.
    bool finish(std::chrono::milliseconds most = std::chrono::milliseconds::max());
    bool isBusy() const;

    // Makes `deliver` wait for every earlier job, so that a run on a virtual clock repeats.
    void setDeterministic(bool deterministic) { deterministic_ = deterministic; }
    // How long those waits have taken in all, which a game on a real clock spends on other frames.
    std::chrono::nanoseconds waited() const { return waited_; }

private:
    FileWriter();
    ~FileWriter();
    bool answer(std::chrono::steady_clock::time_point until);

    struct Jobs;
    std::unique_ptr<Jobs> jobs_;
    bool deterministic_ = false;
    std::chrono::nanoseconds waited_{};
};

} // namespace kovra
