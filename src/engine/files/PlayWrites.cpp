/*
 * Keeps one shared record of the file steps made on the game's thread.
 */
#include "engine/files/PlayWrites.h"

#include "engine/base/Thread.h"

namespace kovra {
namespace {

PlayRecord& record() {
    static auto* shared = new PlayRecord;
    return *shared;
}

} // namespace

void PlayWrites::note(const char* step, const std::string& path) {
    // Steps on other threads, such as the file writer's, are left out, since no frame waits for
    // them.
    if (isDrawingThread()) record().note(std::string(step) + ' ' + path);
}

void PlayWrites::setSceneOnShow(bool onShow) {
    record().setOnShow(onShow);
}

PlayWrites::Allowed::Allowed() : Closed(record()) {}

std::vector<std::string> PlayWrites::soFar() {
    return record().entries();
}

void PlayWrites::forget() {
    record().forget();
}

} // namespace kovra
