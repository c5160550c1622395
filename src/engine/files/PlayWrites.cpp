#include "engine/files/PlayWrites.h"

#include "engine/base/Thread.h"

namespace kovra {
namespace {

struct Record {
    bool sceneOnShow = false;
    int allowed = 0;
    std::vector<std::string> steps;
};

// Only the game's thread comes here.
Record& record() {
    static auto* shared = new Record;
    return *shared;
}

} // namespace

void PlayWrites::note(const char* step, const std::string& path) {
    if (!isDrawingThread()) return;
    Record& r = record();
    if (r.sceneOnShow && r.allowed == 0) r.steps.push_back(std::string(step) + ' ' + path);
}

void PlayWrites::setSceneOnShow(bool onShow) {
    record().sceneOnShow = onShow;
}

PlayWrites::Allowed::Allowed() {
    ++record().allowed;
}

PlayWrites::Allowed::~Allowed() {
    --record().allowed;
}

std::vector<std::string> PlayWrites::soFar() {
    return record().steps;
}

void PlayWrites::forget() {
    record().steps.clear();
}

} // namespace kovra
