// The writes, syncs, renames and removals of files that the game's thread makes while a scene is on show, in
// play or under a cover. Its frame waits for each, for milliseconds on a quiet disk and for far longer beside
// another program that writes, so the game hands them all to the `FileWriter`, and the play tests fail on any
// that this records. The director tells whether a scene is on show.
#pragma once

#include "engine/base/PlayRecord.h"

#include <string>
#include <vector>

namespace kovra {

class PlayWrites {
public:
    // The file layer tells of each step that it makes, on whatever thread; only the game's thread counts.
    static void note(const char* step, const std::string& path);
    static void setSceneOnShow(bool onShow);

    // Lives around a tool's own files, which a child's game never writes.
    class Allowed : PlayRecord::Closed {
    public:
        Allowed();
    };

    // In their order, as "step path".
    static std::vector<std::string> soFar();
    static void forget();
};

} // namespace kovra
