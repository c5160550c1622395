/*
 * Takes the first locale that SDL prefers and answers with its place in a fixed table, so the
 * table's order is the numbering that callers see: "de" gives 4. No locale, or an unlisted one,
 * gives 0.
 */
#include "engine/base/Language.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace kovra {

int systemLanguage() {
    constexpr std::string_view codes[] = {"en", "zh", "fr", "it", "de", "es", "nl",
                                          "ru", "ko", "ja", "hu", "pt", "ar"};
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return 0;
    const auto code = std::ranges::find(codes, preferred->language);
    return code == std::end(codes) ? 0 : static_cast<int>(code - codes);
}

} // namespace kovra
