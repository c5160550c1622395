/*
 * Keeps the occasions already taken in a set, whose insert reports whether the value was new.
 */
#include "core/state/FirstTime.h"

#include <set>

namespace kovra {

namespace {

std::set<FirstTime> taken;

} // namespace

bool takeFirstTime(FirstTime occasion) {
    return taken.insert(occasion).second;
}

void forgetFirstTimes() {
    taken.clear();
}

} // namespace kovra
