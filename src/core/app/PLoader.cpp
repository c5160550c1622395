#include "core/app/PLoader.h"

#include <map>

namespace kovra {

namespace {

// Built on first use, because the files that register are initialised in no fixed order.
std::map<GameNumber, const PLoader*>& loaders() {
    static std::map<GameNumber, const PLoader*> map;
    return map;
}

} // namespace

PLoader::PLoader(GameNumber number, SceneFactory factory, Preload preload)
    : number_(number), factory_(factory), preload_(preload) {
    loaders().try_emplace(number, this);
}

PLoader::~PLoader() {
    if (getLoader(number_) == this) loaders().erase(number_);
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto entry = loaders().find(number);
    return entry == loaders().end() ? nullptr : entry->second;
}

} // namespace kovra
