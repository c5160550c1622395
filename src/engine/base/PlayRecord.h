// What the game's thread does, while a scene is on show, that costs its frame long milliseconds, so that the
// play tests can fail on it and name it. A `Closed` shuts the record for as long as it lives; they nest.
// Only the game's thread comes here.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kovra {

class PlayRecord {
public:
    void note(std::string entry) {
        if (onShow_ && closed_ == 0) entries_.push_back(std::move(entry));
    }
    void setOnShow(bool onShow) { onShow_ = onShow; }

    // In their order.
    const std::vector<std::string>& entries() const { return entries_; }
    void forget() { entries_.clear(); }

    class Closed {
    public:
        explicit Closed(PlayRecord& record) : record_(record) { ++record_.closed_; }
        ~Closed() { --record_.closed_; }
        Closed(const Closed&) = delete;
        Closed& operator=(const Closed&) = delete;

    private:
        PlayRecord& record_;
    };

private:
    bool onShow_ = false;
    int closed_ = 0;
    std::vector<std::string> entries_;
};

} // namespace kovra
