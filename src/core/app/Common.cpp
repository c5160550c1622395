/*
 * Works out which part of the window is in use, turns scene numbers into codes and back, and
 * passes sound, ad and sign-in requests on to the shared controller and HXUtils. The screen
 * questions read the director, so its frame size and design height must be set first.
 */
#include "core/app/Common.h"

#include "core/app/Store.h"
#include "engine/files/Numbers.h"
#include "engine/scene/Director.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

// Shared by showing the banner and asking its size, so that both mean the same one.
constexpr char bannerPosition = '5';

} // namespace

KRAudioControllerT<SoundTemplate> Common::sound;

bool Common::isWideScreenDevice() {
    // In whole pixels, so that rounding cannot make 16:9 itself wide.
    const long width = std::lround(director().frameSize().width);
    const long height = std::lround(director().frameSize().height);
    // Multiplied out to stay in whole numbers, and the same whichever way the device is held: 1920
    // x 1080 gives 17280 on both sides and is not wide, 2340 x 1080 gives 21060 and is.
    return std::max(width, height) * 9 > std::min(width, height) * 16;
}

Rect Common::visibleArea() {
    if (!isWideScreenDevice()) return {Vec2(), windowSize()};
    return {Vec2((windowSize().width - designSize.width) / 2, 0), designSize};
}

std::string Common::getGameName(GameNumber number) {
    const char* code = gameInfo(number).code;
    return code ? code : HXUtils::stringAddInt("P", static_cast<int>(number), 3);
}

GameNumber Common::getGameNumber(const std::string& code) {
    for (int i = 1; i <= static_cast<int>(GameNumber::WorldMap); ++i) {
        if (getGameName(GameNumber(i)) == code) return GameNumber(i);
    }
    // A code that no scene has is read as the number after its first letter. An empty one is
    // caught before, as substr(1) would throw on it.
    return code.empty() ? GameNumber::None : GameNumber(parseInt(code.substr(1)));
}

void Common::loadCommonEffect() {
    sound.preload("Common");
    sound.preload("Home");
}

void Common::showAds() {
    HXUtils::showAds(Store::setting("GOOGLE_ADS_ID"), bannerPosition, -2, -1, 0, 0, HXAlignment::Origin, {});
}

Size Common::getAdsSize() {
    return HXUtils::getAdsSize(bannerPosition);
}

void Common::showChartBoost(bool force, bool secondForce, HXChartboostLocation placement) {
    HXUtils::showChartboost(1, force, secondForce, placement);
}

void Common::showHuaweiSignInButton() {
    HXUtils::callaction_void(BridgeAction::ShowSignInButton, "");
}

void Common::hideHuaweiSignInButton() {
    HXUtils::callaction_void(BridgeAction::HideSignInButton, "");
}

} // namespace kovra
