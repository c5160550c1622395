#include "core/state/FirstTime.h"

#include <set>

namespace kovra {

bool takeFirstTime(FirstTime occasion) {
    static std::set<FirstTime> taken;
    return taken.insert(occasion).second;
}

} // namespace kovra
