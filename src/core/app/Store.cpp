/*
 * Answers which store the platform reports, and reads settings.
 */
#include "core/app/Store.h"

#include "framework/utils/HXUtils.h"
#include "tables/CommonTemplate.h"

namespace kovra {

bool Store::is(const char* name) {
    return HXUtils::getPlatformStoreName() == name;
}

std::string Store::setting(const std::string& name) {
    // The prefix is fixed: "THIS_APP_ID" is looked up as "Google:THIS_APP_ID" in every store.
    return ConfigDataTemplate<CommonTemplate>::copyOf("Google:" + name).value;
}

void Store::applyAdRules() {
    if (is(chinaTelecom)) HXUtils::setAdsDisabled(true);
}

} // namespace kovra
