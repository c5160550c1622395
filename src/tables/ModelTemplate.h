// The nine skeleton characters, keyed "model1" to "model9".
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct ModelTemplate {
    enum Type { Heroine = 1, Prince, Princess, Cat, Dog, SalonHeroine };

    std::string key;
    int modelNo = 0;
    int modelType = 0;
    bool isAnimal = false;
    float talkPosY = 0; // where the model stands in an opening dialogue
    std::string jsonFile;
    std::string atlasFile;
    std::string skinName;

    static void InitData();
};

} // namespace kovra
