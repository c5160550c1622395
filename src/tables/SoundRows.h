// The rows of the sound table as they are written down; SoundTemplate.cpp spells them out.
#pragma once

#include <vector>

namespace kovra::sound_rows {

// "sip" is sound/sip.mp3; {"sip", 2} is sound/sip_1.mp3 and sound/sip_2.mp3. Without takes, the name
// stands as it is.
struct Files {
    constexpr Files(const char* name, int takes = 1) : name(name), takes(takes) {}
    const char* name;
    int takes;
};

// Seconds in Chinese and, where they differ, in the other languages.
struct Duration {
    constexpr Duration(float seconds = 0) : Duration(seconds, seconds) {}
    constexpr Duration(float chinese, float other) : chinese(chinese), other(other) {}
    float chinese;
    float other;
};

// The exclusion list of a sound that only waits for its own end.
constexpr const char* itself = "itself";

struct Row {
    const char* name;
    Files files;
    Duration duration;
    const char* exclusion = ""; // an entry without ":" is a name in the row's own group
};

struct Group {
    const char* name;
    std::vector<Row> rows;
};

std::vector<Group> groups();

} // namespace kovra::sound_rows
