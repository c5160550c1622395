// The gems that sit on each pet crown, keyed by the crown and its variant ("P005_crown_001:2").
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct TiaraFitTemplate {
    std::string key;
    // Keys of the item-menu table; empty from the first place that the crown does not have.
    std::string fit1, fit2, fit3, fit4, fit5, fit6;

    std::vector<std::string> fits() const { return {fit1, fit2, fit3, fit4, fit5, fit6}; }
    static void InitData();
};

} // namespace kovra
