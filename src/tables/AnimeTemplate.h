// The opening dialogues, three for each game that has them ("P004:1"): one line for the heroine and one
// for her host.
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct AnimeTemplate {
    std::string key;
    bool princessFirst = false;
    std::string princessSound;
    std::string princessText;
    std::string princessAni;
    std::string princessLabel;
    float princessTime = 0;
    int guestModelNo = 0;
    std::string guestSound;
    std::string guestText;
    std::string guestAni;
    std::string guestLabel;
    float guestTime = 0;
    int healthModelIndex = 0; // the patient's model number in the doctor game, else -1

    static void InitData();
};

} // namespace kovra
