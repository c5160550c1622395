// The pictures that the game's thread decodes, or waits for, while a scene is in play. Each costs its frame
// some milliseconds, so a scene has what it will show decoded while it is built or while it comes in, and the
// play tests fail on any that this records. The director closes the record while a scene changes; a
// `Backstage` closes it for as long as one lives, while a scene is built or a cover hides the change.
#pragma once

#include "engine/base/PlayRecord.h"

#include <string>
#include <vector>

namespace kovra {

class PlayDecodes {
public:
    // The texture cache tells of each picture that it decodes, or waits for, on the game's thread.
    static void note(const std::string& file);
    // The director tells whether a scene is on show and no change of scene is under way.
    static void setSceneInPlay(bool inPlay);

    class Backstage : PlayRecord::Closed {
    public:
        Backstage();
    };

    // Lives around a decode in play that cannot be avoided; the reason is for the reader, who should find
    // one that holds.
    class Allowed : PlayRecord::Closed {
    public:
        explicit Allowed(const char* reason);
    };

    // In their order, a file as often as it was decoded.
    static std::vector<std::string> soFar();
    static void forget();
};

} // namespace kovra
