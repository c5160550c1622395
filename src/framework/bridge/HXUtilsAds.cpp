/*
 * Builds the requests for banners, interstitials, the more-games button and dialog, and ratings,
 * and passes them to the host as joined text. Requests sent through sendAdAction are dropped while
 * ads are disabled; those that use callaction_void directly go out regardless. Positions and sizes
 * arrive in design units and are converted to device pixels on the way out, and back again for the
 * banner's size. The interstitial helpers for startup, resume and the play button share one
 * counter, which decides which call shows an ad.
 */
#include "engine/files/Numbers.h"
#include "engine/files/UserDefaults.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/bridge/BridgeText.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

using bridge_text::withCommas;

constexpr const char* firstPlayKey = "isFirstPlay";
constexpr int playButtonPauseMs = 3000;

bool s_adsDisabled = false;
// In design units as the caller gave it; -1 until showAds is first called.
int s_adsLastPosY = -1;
int callsSinceInterstitial = 0;

void sendAdAction(int action, const std::string& text = {}) {
    if (!s_adsDisabled) HXUtils::callaction_void(action, text);
}

// "x,y" in device pixels. Negative values are codes for the host and pass as they are.
std::string placeText(int x, int y, HXAlignment alignment) {
    // The sign is tested before converting, since scaling would turn a code such as -1 into
    // another number.
    return fmt::format("{},{}", x < 0 ? x : HXUtils::design2RuntimeX(x, alignment),
                       y < 0 ? y : HXUtils::design2RuntimeY(y, alignment));
}

} // namespace

void HXUtils::showAds(const std::string& adUnitId, char code, int x, int y, int w, int h,
                      HXAlignment alignment, Vec2 size) {
    if (!requireStart("showAds")) return;
    // Remembered even if ads are disabled and the request below is dropped.
    s_adsLastPosY = y;
    // The host gets code,x,y,w,h,adUnitId,width,height. A w or h of 0 or less isn't a length to
    // scale, so it passes unchanged.
    sendAdAction(BridgeAction::ShowBanner,
                 fmt::format("{},{},{},{},{},{},{}", code, placeText(x, y, alignment),
                             w > 0 ? design2RuntimeW(w) : w, h > 0 ? design2RuntimeH(h) : h, adUnitId,
                             design2RuntimeW(truncateToInt(size.x)), design2RuntimeH(truncateToInt(size.y))));
}

void HXUtils::hideAds() {
    // Goes round sendAdAction, so a banner already on screen can still be hidden after ads are
    // disabled.
    callaction_void(BridgeAction::HideBanner);
}

int HXUtils::getAdsLastPosY() {
    return s_adsLastPosY;
}

bool HXUtils::isAdsVisible() {
    // Any answer but "Y" means no, including the empty one that comes back when no host is
    // installed.
    return callaction_retstr(BridgeAction::IsBannerVisible) == "Y";
}

bool HXUtils::isAdsReallyVisible() {
    return callaction_retstr(BridgeAction::IsBannerOnScreen) == "Y";
}

Size HXUtils::getAdsSize(char code) {
    // Both start at 0, so they hold a defined value even if parsing sets neither.
    float width = 0;
    float height = 0;
    parsePositionString(callaction_retstr(BridgeAction::BannerSize, std::string(1, code)), width, height);
    return {runtime2DesignW(truncateToInt(width)), runtime2DesignH(truncateToInt(height))};
}

void HXUtils::setAdsDisabled(bool disabled) {
    s_adsDisabled = disabled;
}

bool HXUtils::isAdsDisabled() {
    return s_adsDisabled;
}

void HXUtils::prepareAdsFullScreen(const std::string& text) {
    sendAdAction(BridgeAction::PrepareFullScreenAd, text);
}

void HXUtils::showAdsFullScreen() {
    sendAdAction(BridgeAction::ShowFullScreenAd);
}

void HXUtils::setChartboostParentControlEnabled() {
    callaction_void(BridgeAction::InterstitialParentControl);
}

bool HXUtils::isInterstitialReady(HXChartboostLocation) {
    // While ads are disabled the host isn't asked at all. The location makes no difference to the
    // answer.
    return !s_adsDisabled && callaction_retstr(BridgeAction::IsInterstitialReady) == "1";
}

void HXUtils::showChartboost(HXChartboostLocation location) {
    sendAdAction(BridgeAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

void HXUtils::showChartboost(int n, bool force1, bool force2, HXChartboostLocation location) {
    if (s_adsDisabled && !force2) return;
    // Without forcing, the nth call shows the ad: with n = 3 and a count of 0, two calls return
    // here, the third goes on and the count starts again. A forced ad resets the count too, so the
    // next regular one is a full n calls away.
    if (++callsSinceInterstitial != n && !force1 && !force2) return;
    showChartboost(location);
    callsSinceInterstitial = 0;
}

void HXUtils::showChartboostOnAppStartup(bool skip, bool force1, bool force2, int n) {
    // A skipped startup, or one in the first run after installing, doesn't count towards n.
    if (!skip && !isFirstRunAfterInstall()) showChartboost(n, force1, force2, HXChartboostLocation::Startup);
}

void HXUtils::showChartboostOnAppResume(bool force1, bool force2, int n) {
    showChartboost(n, force1, force2, HXChartboostLocation::Resume);
}

void HXUtils::showChartboostOnPlayButton(bool, bool force1, bool force2, int n) {
    // Comes first, so a tap that canClick turns down neither uses up the free first play nor
    // counts towards an interstitial.
    if (!canClick("playClick", playButtonPauseMs)) return;
    UserDefaults& store = UserDefaults::instance();
    // A missing key reads as true, so the very first play shows no ad. The flag is flushed at
    // once, so that it outlasts a game that is closed abruptly.
    if (store.getBool(firstPlayKey, true)) {
        store.setBool(firstPlayKey, false);
        store.flush();
    } else {
        showChartboost(n, force1, force2, HXChartboostLocation::Startup);
    }
}

void HXUtils::showMoreGameButton(int x, int y, int w, int h, const std::string& appId,
                                 const std::string& link, HXAlignment alignment, char code) {
    // The host gets x,y,w,h,code,appId,link. Unlike the banner's, this w and h are always scaled,
    // so they can't carry codes.
    callaction_void(BridgeAction::ShowMoreGamesButton,
                    fmt::format("{},{},{},{},{},{}", placeText(x, y, alignment), design2RuntimeW(w),
                                design2RuntimeH(h), code, appId, link));
}

void HXUtils::hideMoreGameButton() {
    callaction_void(BridgeAction::HideMoreGamesButton);
}

void HXUtils::setMoreGameFolder(const std::string& folder) {
    callaction_void(BridgeAction::MoreGamesFolder, folder);
}

void HXUtils::showMoreGameDialog(const std::string& appId, const std::string& link) {
    callaction_void(BridgeAction::MoreGamesDialog, withCommas({appId, link}));
}

void HXUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    callaction_void(BridgeAction::MoreGamesClickReplies, bridge_text::flag(enabled));
}

void HXUtils::setMoreGameEventCallbackEnabled() {
    callaction_void(BridgeAction::MoreGamesEventReplies);
}

bool HXUtils::isMoreGameEnabled() {
    // Only a plain "0" means no. An empty answer counts as enabled, the reverse of the "Y" and "1"
    // checks above.
    return callaction_retstr(BridgeAction::IsMoreGamesEnabled) != "0";
}

void HXUtils::updateMoreGameData(const std::string& text, bool flag, const std::string& appId) {
    if (appId.empty() || appId == "debug_appid") showMessage("ERROR", "please set APPID");
    if (requireStart("updateMoreGameData"))
        callaction_void(BridgeAction::UpdateMoreGames, withCommas({text, bridge_text::flag(flag), appId}));
}

void HXUtils::callRating(bool prompt, const std::string& title, const std::string& message,
                         const std::string& storeLink, bool flag) {
    // Both actions carry the same four fields, title,message,link,flag; prompt only picks the id.
    // The three functions below are this call with some arguments fixed.
    callaction_void(prompt ? BridgeAction::PromptRating : BridgeAction::CheckRating,
                    withCommas({title, message, storeLink, bridge_text::flag(flag)}));
}

void HXUtils::checkRatingOnStartup(const std::string& title, const std::string& message,
                                   const std::string& storeLink, bool flag) {
    callRating(false, title, message, storeLink, flag);
}

void HXUtils::firstTimeRating(const std::string& title, const std::string& message,
                              const std::string& storeLink) {
    callRating(false, title, message, storeLink, false);
}

void HXUtils::promptForRating(const std::string& title, const std::string& message,
                              const std::string& storeLink, bool flag) {
    callRating(true, title, message, storeLink, flag);
    umengEvent("initiativeRate");
}

void HXUtils::setRateClickCallbackEnabled(bool enabled) {
    callaction_void(BridgeAction::RateClickReplies, bridge_text::flag(enabled));
}

} // namespace kovra
