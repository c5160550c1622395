#include "engine/render/PictureSaver.h"

#include "engine/base/Worker.h"

#include <deque>
#include <future>

namespace kovra {

struct PictureSaver::Saves {
    struct Save {
        std::future<bool> saved;
        std::function<void(bool)> done;
    };

    std::deque<Save> open;
    Worker<std::packaged_task<bool()>> writer;
};

// Never destroyed: a save may still be answered while other statics end.
PictureSaver& PictureSaver::instance() {
    static auto* saver = new PictureSaver;
    return *saver;
}

PictureSaver::PictureSaver() : saves_(std::make_unique<Saves>()) {}
PictureSaver::~PictureSaver() = default;

void PictureSaver::save(Image image, std::string path, bool withoutAlpha, std::function<void(bool)> done) {
    std::packaged_task<bool()> writing([image = std::move(image), path = std::move(path), withoutAlpha] {
        return image.save(path, withoutAlpha);
    });
    saves_->open.push_back({writing.get_future(), std::move(done)});
    saves_->writer.add(std::move(writing));
}

void PictureSaver::deliver() {
    answer(deterministic_);
}

void PictureSaver::finish() {
    answer(true);
}

bool PictureSaver::isSaving() const {
    return !saves_->open.empty();
}

void PictureSaver::answer(bool wait) {
    // What an answer asks for waits for the next delivery.
    for (size_t due = saves_->open.size(); due > 0; --due) {
        Saves::Save& first = saves_->open.front();
        if (first.saved.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            if (!wait) return;
            const auto start = std::chrono::steady_clock::now();
            first.saved.wait();
            waited_ += std::chrono::steady_clock::now() - start;
        }
        Saves::Save save = std::move(first);
        saves_->open.pop_front();
        if (save.done) save.done(save.saved.get());
    }
}

} // namespace kovra
