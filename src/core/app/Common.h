// What the whole game shares: the sound controller, the design size, game codes and the ad requests.
#pragma once

#include "core/app/GameNumber.h"
#include "engine/math/Geometry.h"
#include "services/sound/KRAudioControllerT.h"

namespace kovra {

enum class HXChartboostLocation;

// The visible size over the window's, set at launch.
inline float TO_SCALE_WIDTH = 1;
inline float TO_SCALE_HEIGHT = 1;

class Common {
public:
    Common() = delete;

    // What the scenes are drawn for. A window is always this tall; its width follows the screen.
    static constexpr Size designSize{1363, 768};

    static KRAudioControllerT<SoundTemplate> sound;
    // Arrivals at the world map since its last interstitial.
    static inline int s_playedGames = 0;

    // Wider than 16:9.
    static bool isWideScreenDevice();
    // The window, or on a wide device the part of the design size in its middle.
    static Rect visibleArea();

    // A scene's code, such as "P004". Several scenes may share one; the way back gives the first of them.
    static std::string getGameName(GameNumber number);
    static GameNumber getGameNumber(const std::string& code);

    static void loadCommonEffect();

    static void showAds();
    static Size getAdsSize();
    static void showChartBoost(bool force, bool secondForce, HXChartboostLocation placement);
    static void showHuaweiSignInButton();
    static void hideHuaweiSignInButton();
};

} // namespace kovra
