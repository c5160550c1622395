// The application store that this copy came from, and the game's settings for it. Some stores forbid ads
// or ratings.
#pragma once

#include <string>

namespace kovra {

struct Store {
    static constexpr char chinaTelecom[] = "China_Telecom";
    static constexpr char huawei[] = "Huawei_InTouch";
    static constexpr char oppo[] = "Oppo";
    static constexpr char yunOs[] = "YunOS";

    static constexpr char ratingMessage[] =
        "If you like this game please rate it to keep free updates coming. Thanks!";
    static constexpr char socialAppId[] = "000000000000000";
    static constexpr char moreGamesLink[] = "market://search?q=pub:Kovra&c=apps";
    static constexpr char parentsLink[] = "https://example.com/kovra/parents";

    static bool is(const char* name);
    // A value of the settings table, such as "THIS_APP_ID"; "" when it has none.
    static std::string setting(const std::string& name);
    static bool allowsRating() { return !is(huawei) && !is(chinaTelecom); }
    // Switches ads off where the store forbids them.
    static void applyAdRules();
};

} // namespace kovra
