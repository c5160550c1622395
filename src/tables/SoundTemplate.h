// The sound table: every sound id of the game ("Common:button") with its files and the rules for playing
// them.
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct SoundTemplate {
    // Any other mode picks a file at random every time.
    static constexpr const char* orderMode = "Order";
    static constexpr const char* noRepetitionMode = "NoRepetitionRandom";

    std::string key;
    std::string files; // paths joined by ":"
    std::string mode;
    float duration = 0; // seconds after which the sound is cut off; 0 lets it end by itself
    float delay = 0;
    bool loop = false;
    std::string exclusion; // ids joined by ","; the row does not start while one of them plays
    float volume = 0;

    static void InitData();
};

} // namespace kovra
