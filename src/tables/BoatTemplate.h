// The boat's routes: the path file for each ordered pair of homes ("Home1:Home2").
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct BoatTemplate {
    std::string key;
    std::string plistFile;

    static void InitData();
};

} // namespace kovra
