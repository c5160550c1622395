#include "engine/render/PlayDecodes.h"

namespace kovra {
namespace {

struct Record {
    bool sceneInPlay = false;
    int backstage = 0;
    int allowed = 0;
    std::vector<std::string> files;
};

// Only the game's thread comes here.
Record& record() {
    static auto* shared = new Record;
    return *shared;
}

} // namespace

void PlayDecodes::note(const std::string& file) {
    Record& r = record();
    if (!r.sceneInPlay || r.backstage > 0 || r.allowed > 0) return;
    r.files.push_back(file);
}

void PlayDecodes::setSceneInPlay(bool inPlay) {
    record().sceneInPlay = inPlay;
}

PlayDecodes::Backstage::Backstage() {
    ++record().backstage;
}

PlayDecodes::Backstage::~Backstage() {
    --record().backstage;
}

PlayDecodes::Allowed::Allowed(const char*) {
    ++record().allowed;
}

PlayDecodes::Allowed::~Allowed() {
    --record().allowed;
}

std::vector<std::string> PlayDecodes::soFar() {
    return record().files;
}

void PlayDecodes::forget() {
    record().files.clear();
}

} // namespace kovra
