// Encodes and writes pictures on a thread of its own, in the order asked, so that saving a photo costs the
// frames nothing. Each save is answered once, on the drawing thread, in a later `deliver`, which the director
// calls every frame; none is dropped, and `finish` waits for them all before the game ends.
#pragma once

#include "engine/render/Image.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace kovra {

class PictureSaver {
public:
    static PictureSaver& instance();

    // Saves as `Image::save` does; `done` learns whether the file was written.
    void save(Image image, std::string path, bool withoutAlpha, std::function<void(bool saved)> done);
    // Answers the saves that have been written.
    void deliver();
    // Waits for every save asked so far, and answers it.
    void finish();
    bool isSaving() const;

    // Makes `deliver` wait for every earlier save, so that a run on a virtual clock repeats.
    void setDeterministic(bool deterministic) { deterministic_ = deterministic; }
    // How long those waits have taken in all, which a game on a real clock spends on other frames.
    std::chrono::nanoseconds waitedForSaves() const { return waited_; }

private:
    PictureSaver();
    ~PictureSaver();
    void answer(bool wait);

    struct Saves;
    std::unique_ptr<Saves> saves_;
    bool deterministic_ = false;
    std::chrono::nanoseconds waited_{};
};

} // namespace kovra
