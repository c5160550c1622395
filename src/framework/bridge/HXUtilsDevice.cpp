/*
 * Answers questions about the device by asking the host and comparing its text replies. The device
 * type, store and channel are kept once known, while network state, uptime and the other answers
 * are fetched anew on each call. The checks for device models all build on getDeviceType.
 */
#include "framework/bridge/BridgeAction.h"
#include "framework/utils/HXUtils.h"

#include <cstdlib>

namespace kovra {
namespace {

// Asks the host until it has given an answer that is not empty.
const std::string& askOnce(std::string& kept, int action) {
    // The reference returned is to the caller's static string, so it stays valid after the call.
    if (kept.empty()) kept = HXUtils::callaction_retstr(action);
    return kept;
}

} // namespace

const std::string& HXUtils::getDeviceType() {
    static std::string type;
    return askOnce(type, BridgeAction::DeviceType);
}

const std::string& HXUtils::getPlatformStoreName() {
    static std::string store;
    return askOnce(store, BridgeAction::StoreName);
}

const std::string& HXUtils::getKovraChannel() {
    static std::string channel;
    return askOnce(channel, BridgeAction::ChannelName);
}

bool HXUtils::isIPhone5() {
    // Settled by the first call. The host must be installed by then, because an empty type would
    // be remembered as false.
    static const bool known = getDeviceType() == "iPhone5";
    return known;
}

bool HXUtils::isSmallScreen() {
    // Matches by prefix, so "iPhone5" counts as well as "iPhone".
    return getDeviceType().starts_with("iPhone");
}

bool HXUtils::isLowPerformanceDevice() {
    // Here "iPhone" must match exactly, so "iPhone5" isn't slow, while any type that begins with
    // "Android" is.
    static const bool known = getDeviceType() == "iPhone" || getDeviceType().starts_with("Android");
    return known;
}

bool HXUtils::isIosLowPerformanceDevice() {
    static const bool known = getDeviceType() == "iPad1" || getDeviceType() == "iPhone";
    return known;
}

bool HXUtils::isIosLowPerformanceDeviceIPad2() {
    const std::string& type = getDeviceType();
    // Compared afresh on each call, so an empty type early on isn't held against later calls.
    return type == "iPhone" || type == "iPad1" || type == "iPad2";
}

bool HXUtils::isIosLowPerformanceDeviceIPad2Mini1() {
    return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

std::string HXUtils::getDeviceOSFullname() {
    return callaction_retstr(BridgeAction::SystemName);
}

std::string HXUtils::getVistrelStyleDeviceType() {
    return callaction_retstr(BridgeAction::AnalyticsDeviceType);
}

std::string HXUtils::getLocalizedString(const std::string& key) {
    return callaction_retstr(BridgeAction::LocalizedString, key);
}

bool HXUtils::isNetworkAvailable() {
    return callaction_retstr(BridgeAction::IsNetworkAvailable) == "Y";
}

bool HXUtils::isWifiNetworkAvailable() {
    return callaction_retstr(BridgeAction::IsWifiAvailable) == "Y";
}

int HXUtils::getSystemUptime() {
    // An empty answer or one that isn't a number gives 0.
    return std::atoi(callaction_retstr(BridgeAction::SystemUptime).c_str());
}

bool HXUtils::backPressed() {
    // Looks only at the first character, so text after the "1" is allowed; an empty answer is
    // false.
    return callaction_retstr(BridgeAction::BackPressed).starts_with('1');
}

} // namespace kovra
