// The settings for each application store ("Google:THIS_APP_ID"): ids, links, ad units and mail texts.
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct CommonTemplate {
    std::string key;
    std::string value;

    static void InitData();
};

} // namespace kovra
