/*
 * Passes each call on to one shared play record, which the `Backstage` and `Allowed` guards close
 * through their base class.
 */
#include "engine/render/PlayDecodes.h"

namespace kovra {
namespace {

PlayRecord& record() {
    // Never destroyed, so guards and notes still find it during static destruction.
    static auto* shared = new PlayRecord;
    return *shared;
}

} // namespace

void PlayDecodes::note(const std::string& file) {
    record().note(file);
}

void PlayDecodes::setSceneInPlay(bool inPlay) {
    record().setOnShow(inPlay);
}

PlayDecodes::Backstage::Backstage() : Closed(record()) {}

PlayDecodes::Allowed::Allowed(const char*) : Closed(record()) {}

std::vector<std::string> PlayDecodes::soFar() {
    return record().entries();
}

void PlayDecodes::forget() {
    record().forget();
}

} // namespace kovra
