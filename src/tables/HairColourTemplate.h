// The icons of the salon's hair colours, keyed "P008_hair_001" and so on.
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct HairColourTemplate {
    std::string key;
    std::string icon1, icon2, icon3, icon4, icon5;

    static void InitData();
};

} // namespace kovra
