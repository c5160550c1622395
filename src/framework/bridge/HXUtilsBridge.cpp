/*
 * Carries calls to the host and brings its replies back into the game. Requests go straight to the
 * installed Host; replies enter at cppcallback, which handles memory warnings, named events and
 * the framework's own actions first and leaves the rest to the stored callback. That callback
 * isn't run on the spot: the reply is kept in Bridge, HXUtilsTimer is started, and
 * runActionCallback delivers it. There is one slot for the callback and one for the reply, so a
 * newer one replaces the older.
 */
#include "engine/base/Log.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/bridge/HXUtilsTimer.h"
#include "framework/bridge/Host.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

constexpr const char* firstRunKey = "isFirstRunAfterInstall";
constexpr const char* neverStartedKey = "isFirstRunAfterInstall2";
constexpr const char* moreGamesEvent = "krMoreGameEvent";
constexpr float eventDelay = 0.1f;

struct Bridge {
    bool started = false;
    HXUtils::ActionCallback callback;
    int callbackAction = 0;
    // The reply that waits for the callback; replies that the framework consumes never get here.
    int replyValue = 0;
    std::string replyText;
};

// Never destroyed, because the stored callback may hold nodes.
Bridge& bridge() {
    static auto* state = new Bridge;
    return *state;
}

template <class Data>
void raiseLater(const char* event, Data data) {
    // The data is copied into the closure, but event is kept as a bare pointer, so it has to
    // outlive the delay. The callers pass literals and constants.
    HXUtilsTimer::delayExecute(eventDelay,
                               [event, data] { customEvents().post(event, make<Boxed<Data>>(data)); });
}

void raiseNamedEvent(const std::string& text) {
    const size_t comma = text.find(',');
    // Drops a text with no comma or with nothing before it. Only the first comma splits:
    // "level,3,4" posts the event "level" with the data "3,4".
    if (comma == 0 || comma == text.npos) return;
    customEvents().post(text.substr(0, comma), make<Boxed<Value>>(text.substr(comma + 1)));
}

} // namespace

void HXUtils::start() {
    if (std::exchange(bridge().started, true)) return;
    // The two keys are cleared one run apart. The first run clears neverStartedKey, so
    // isInstallRun turns false at once while isFirstRunAfterInstall stays true until the game
    // closes. The second run finds the first key cleared and clears firstRunKey. Clearing both
    // together would end the first run as soon as it started.
    UserDefaults::instance().setBool(isInstallRun() ? neverStartedKey : firstRunKey, false);
    UserDefaults::instance().flush();
}

// Calling too early ends the game rather than being ignored. The false tells the caller to leave
// its own work undone.
bool HXUtils::requireStart(const char* caller) {
    if (bridge().started) return true;
    logDebug("{}: {}", caller, "please call ::start");
    director().end();
    return false;
}

bool HXUtils::isFirstRunAfterInstall() {
    return UserDefaults::instance().getBool(firstRunKey, true);
}

bool HXUtils::isInstallRun() {
    return UserDefaults::instance().getBool(neverStartedKey, true);
}

void HXUtils::callaction_void(int action, const std::string& text) {
    if (Host* host = Host::installed()) host->perform(action, text);
}

void HXUtils::callaction_void_callback(int action, int value, const std::string& text,
                                       ActionCallback callback) {
    // The callback is stored before the host is called, so a reply that arrives during that call
    // already finds it.
    bridge().callbackAction = action;
    bridge().callback = std::move(callback);
    if (Host* host = Host::installed()) host->performWithReply(action, value, text);
}

std::string HXUtils::callaction_retstr(int action, const std::string& text) {
    Host* host = Host::installed();
    return host ? host->answer(action, text) : "";
}

void HXUtils::clearActionCallback() {
    bridge().callback = nullptr;
}

int HXUtils::getLastActionCallbackType() {
    return bridge().callbackAction;
}

void HXUtils::cppcallback(int value, const std::string& text, int action) {
    if (value == lowMemoryReply) {
        TextureCache::instance().removeUnused();
    } else if (action == BridgeAction::NamedEvent) {
        raiseNamedEvent(text);
    } else if (!handleActionCallback(action, text) && bridge().callback) {
        bridge().replyValue = value;
        bridge().replyText = text;
        HXUtilsTimer::instance().start();
    }
}

// Returns true when the framework has used up the reply, which then never reaches the stored
// callback.
bool HXUtils::handleActionCallback(int action, const std::string& text) {
    switch (action) {
    case BridgeAction::Quit: director().end(); break;
    // The type is spelled out so that the literal is boxed as a std::string. Listeners for this
    // event get a Boxed<std::string>, those for the interstitial and click events a Boxed<Value>.
    case BridgeAction::MoreGamesShown: raiseLater<std::string>(moreGamesEvent, "show"); break;
    case BridgeAction::MoreGamesClosed: raiseLater<std::string>(moreGamesEvent, "close"); break;
    case BridgeAction::MoreGamesSelected: raiseLater<std::string>(moreGamesEvent, "selected"); break;
    case BridgeAction::ResumeSoundAfterOverlay:
    case BridgeAction::ResumeSound: resumeGameSound(); break;
    case BridgeAction::PauseSound: pauseGameSound(); break;
    case BridgeAction::InterstitialStarted:
        pauseGameSound();
        raiseLater<Value>("krInterstitialStartedNotif", text);
        director().stopAnimation();
        break;
    case BridgeAction::InterstitialClosed:
        // Undoes what InterstitialStarted did, the animation first and then the sound. A failed
        // interstitial needs none of this, as only the started reply pauses anything.
        director().startAnimation();
        resumeGameSound();
        raiseLater<Value>("krInterstitialClosedNotif", text);
        break;
    case BridgeAction::InterstitialFailed: raiseLater<Value>("krInterstitialFailNotif", text); break;
    case BridgeAction::AdClicked: raiseLater<Value>("krAdsClick", text); break;
    default: return false;
    }
    return true;
}

void HXUtils::runActionCallback() {
    // Copies, because the callback may open another box and so replace itself.
    const ActionCallback callback = bridge().callback;
    // The text is taken out before the callback runs, so a reply that comes in meanwhile isn't
    // wiped. The callback itself stays stored and serves further replies until it is replaced or
    // cleared.
    const std::string text = std::exchange(bridge().replyText, {});
    if (callback) callback(bridge().replyValue, text);
}

void HXUtils::delayExecute(float delay, std::function<void(float)> callback) {
    HXUtilsTimer::delayExecute(delay, std::move(callback));
}

void HXUtils::delayExecute(float delay, std::function<void()> callback) {
    HXUtilsTimer::delayExecute(delay, std::move(callback));
}

} // namespace kovra
