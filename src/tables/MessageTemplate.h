// The texts of the reminders, read from the XML table of the current language.
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct MessageTemplate {
    std::string key;
    std::string text; // alternatives are separated by "|||"

    static void InitData();
};

} // namespace kovra
