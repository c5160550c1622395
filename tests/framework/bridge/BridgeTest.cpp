/*
 * Sends requests through HXUtils to a recording host and compares the action number, text and
 * value that arrive there, then posts replies back and follows them to callbacks and scene events.
 * A reply is first delivered by the host and in most tests needs further ticks before anything is
 * heard. Callbacks and listeners write into one list of strings, whose order the tests compare.
 * HXUtils keeps state for the whole process, so the fixture clears part of it, and tests that need
 * it untouched run in a fresh process.
 */
#include "engine/files/UserDefaults.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"
#include "support/FreshProcess.h"
#include "support/RecordingHost.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Call = RecordingHost::Call;
using U = HXUtils;

class BridgeTest : public EngineTest {
protected:
    // Clicks, the ads switch and the callback would otherwise carry over from the test before.
    BridgeTest() {
        UserDefaults::instance().open("");
        U::forgetClicks();
        U::setAdsDisabled(false);
        U::clearActionCallback();
    }

    // Delivers the reply to the game, but mostly doesn't run what hangs on it: a test still has to
    // tick before it looks at the results.
    void reply(int action, const std::string& text = "", int value = 0) {
        host.postReply(value, text, action);
        host.deliverReplies();
    }

    // The callback writes name, value and text, as in "box 2 yes".
    U::ActionCallback note(const std::string& who) {
        return [this, who](int value, const std::string& text) {
            heard.push_back(fmt::format("{} {} {}", who, value, text));
        };
    }

    void listen(const std::string& event) {
        customEvents().observe(scene(), event, [this, event](Object* payload) {
            // Events carry either a boxed Value or a boxed string. The pointer cast gives null for
            // the string, while the reference cast below throws if the payload is neither.
            const auto* value = dynamic_cast<Boxed<Value>*>(payload);
            heard.push_back(
                event + " " +
                (value ? value->value.asString() : dynamic_cast<Boxed<std::string>&>(*payload).value));
        });
    }

    int interstitials() const { return host.count(BridgeAction::ShowInterstitial); }

    RecordingHost host;
    std::vector<std::string> heard;
};

TEST_F(BridgeTest, ServicesSendTheirIdsAndTexts) {
    // showAds ends the application unless start() has run before it.
    U::start();
    // This is twice 1363 by 768, so the bridge doubles lengths on their way to the host and halves
    // those that come back.
    director().setFrameSize({2726, 1536});
    constexpr auto origin = HXAlignment::Origin;
    // Long enough to show that a text isn't cut short on its way.
    const std::string longId(400, 'x');
    const std::pair<std::function<void()>, Call> cases[] = {
        {[] { U::openURL("link"); }, {1, "link"}},
        {[] { U::sendEMail("to", "", "body", "a.png"); }, {2, "to||body|a.png"}},
        {[] { U::showMessageYesNo("T", "m", 4, {}); }, {3, "T|m", 4}},
        {[] { U::showMessage("", "m"); }, {7, "m", -1}},
        {[] { U::facebookUploadPhoto("a.png", "hi", "app"); }, {8, "app|a.png|hi"}},
        {[] { U::richSharePhoto("a.png", "hi", "x", "y"); }, {8, "|a.png|hi"}},
        {[] {
             U::showAds("id", '5', -2, -1, 0, 0, origin, {0, 0});
         },
         {12, "5,-2,-1,0,0,id,0,0"}},
        {[&] {
             // Here 5 and 10 become 10 and 20, while the negative -3 is passed on as it is. The
             // 1.9 loses its fraction before it is doubled and gives 2, not 3.
             U::showAds(longId, '1', 0, 5, 10, -3, origin, {1.9f, 4});
         },
         {12, "1,0,10,20,-3," + longId + ",2,8"}},
        {[] { U::showMoreGameButton(-1, 3, -4, 5, "app", "link", origin, 'c'); },
         {19, "-1,6,-8,10,c,app,link"}},
        {[] { U::updateMoreGameData("t", true, "app"); }, {21, "t,1,app"}},
        {[] { U::firstTimeRating("", "m", "link"); }, {22, ",m,link,0"}},
        {[] { U::showMoreGameDialog("app", "link"); }, {25, "app,link"}},
        {[] { U::showMessage3Button("", "m", "a", "", "c", 2, {}); }, {27, "|m|a|c", 2}},
        {[] { U::showARCamera(1, "t", true, false, true, false, {}, true, "e"); }, {30, "t|1|0|1|0|1|e", 1}},
        {[] { U::selectPhotoFromDeviceAlbum(9, {}, true); }, {30, "|0|0|0|0|0|OPEN_ALBUM,1", 9}},
        {[] { U::showChartboostOnAppResume(true, false, 1); }, {31, "2"}},
        {[] {
             U::umengEvent("e", {"a", "b"});
         },
         {43, "e,a,b"}},
        {[] { U::talkingStartRecord(1, 2.5f, 3, true, 4, 6, {}); },
         {45, "1.000000,2.500000,3.000000,1,4.000000", 6}},
        {[] { U::talkingStartPlayLast(1234.5f, 1, {}); }, {47, "1234.500000", 1}},
        {[] { U::addLocalNotification("m", 60, true); }, {50, "m|60.000000|1|"}},
        {[] { U::showForParentDialog("app", "link"); }, {63, "app|link"}},
        {[] {
             U::playVideo("f", {}, "", {1.9f, 2, 3, 4}, {5, 6, 7, 8});
         },
         {90, "f||2,4,6,8|10,12,14,16"}},
    };
    // ElementsAre with one element also proves that the request made no second call.
    for (const auto& [send, expected] : cases) {
        host.calls.clear();
        send();
        EXPECT_THAT(host.calls, ElementsAre(expected));
    }

    host.calls.clear();
    // One prompt makes two calls, the rating box and a counted event. The update without an app id
    // reports an error and is sent all the same.
    U::promptForRating("T", "m", "link", true);
    U::updateMoreGameData("t", false, "");
    EXPECT_THAT(host.calls, ElementsAre(Call{23, "T,m,link,1"}, Call{43, "initiativeRate"},
                                        Call{7, "ERROR|please set APPID", -1}, Call{21, "t,0,"}));
    // The fraction goes before the halving: 641.9 becomes 641 and then 320.5.
    host.answers[BridgeAction::BannerSize] = "{641.9,100}";
    EXPECT_EQ(U::getAdsSize('5'), Size(320.5, 50));
    // The director outlives this test, so the frame size is set back for the ones after it.
    director().setFrameSize({1363, 768});
}

TEST_F(BridgeTest, WithoutAHostEveryAnswerIsEmpty) {
    // This is the one answer that differs: false while a host is there but gives no answer, true
    // when there is no host at all.
    EXPECT_FALSE(U::isMoreGameEnabled());
    Host::install(nullptr);
    U::showMessage("nobody hears this");
    EXPECT_TRUE(U::isMoreGameEnabled());
    EXPECT_FALSE(U::isAdsVisible() || U::isNetworkAvailable() || U::backPressed());
    EXPECT_EQ(U::getAdsSize('5'), Size());
    EXPECT_EQ(U::getSystemUptime(), 0);
}

TEST_F(BridgeTest, TheLaterReplyReachesTheCallbackOnTheNextTick) {
    U::showMessageYesNo("sure?", 0, note("box"));
    reply(BridgeAction::MessageYesNo, "no", 1);
    // Takes the place of the "no" that hasn't been handed on yet. The failed interstitial after it
    // neither replaces this reply nor reaches the callback.
    reply(BridgeAction::MessageYesNo, "yes", 2);
    reply(BridgeAction::InterstitialFailed, "consumed", 3);
    EXPECT_THAT(heard, IsEmpty());
    tick(3);
    // The callback stays registered after its first answer, so it hears a second one.
    reply(BridgeAction::MessageYesNo, "again", 4);
    tick();
    // A new box without a callback removes the old one and becomes the last callback type.
    U::showMessage("this drops the callback");
    reply(BridgeAction::MessageYesNo, "unheard", 5);
    tick();
    EXPECT_THAT(heard, ElementsAre("box 2 yes", "box 4 again"));
    EXPECT_EQ(U::getLastActionCallbackType(), BridgeAction::Message);
}

TEST_F(BridgeTest, ACallbackMayOpenAnotherBox) {
    const auto token = std::make_shared<int>();
    // The callback holds a copy of token, and the second box replaces that callback while it is
    // still running. A count of 2, for token itself and one held copy, shows that what it captured
    // stays alive until it returns.
    U::showMessageYesNo("first", 0, [&, held = token](int, const std::string&) {
        U::showMessageYesNo("second", 0, note("second"));
        EXPECT_EQ(token.use_count(), 2);
    });
    for (const char* answer : {"a", "b"}) {
        reply(BridgeAction::MessageYesNo, answer);
        tick();
    }
    EXPECT_THAT(heard, ElementsAre("second 0 b"));
}

TEST_F(BridgeTest, NamedEventsComeAtOnceAndTheOthersLater) {
    // The empty name is listened to as well, so that an event posted under it would show up.
    for (const char* event : {"", "name", "krAdsClick", "krMoreGameEvent"}) listen(event);
    // The text is split at its first comma into event and payload: "name,a,b" posts "a,b" to name,
    // and "name," posts an empty payload. Without a comma, or with nothing in front of it, no
    // event is posted.
    for (const char* text : {"name,a,b", "name,", "name", ",name"}) reply(BridgeAction::NamedEvent, text);
    reply(BridgeAction::AdClicked, "banner");
    reply(BridgeAction::MoreGamesClosed);
    tick(5);
    // The exchange empties the list, so the check after the longer wait sees just the two late
    // events.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("name a,b", "name "));
    tick(30);
    EXPECT_THAT(heard, ElementsAre("krAdsClick banner", "krMoreGameEvent close"));
}

TEST_F(BridgeTest, AnInterstitialHoldsTheGameUntilItCloses) {
    listen("krInterstitialStartedNotif");
    listen("krInterstitialClosedNotif");
    reply(BridgeAction::InterstitialStarted, "a");
    // A whole second passes without the start being heard, since the game is held. Both events
    // come through in order once the interstitial has closed.
    wait(1);
    EXPECT_THAT(heard, IsEmpty());
    reply(BridgeAction::InterstitialClosed, "b");
    wait(0.2f);
    EXPECT_THAT(heard, ElementsAre("krInterstitialStartedNotif a", "krInterstitialClosedNotif b"));
}

TEST_F(BridgeTest, ALowMemoryReplyOnlyDropsTextures) {
    TextureCache::instance().add(Image(2, 2), "unused");
    tick();
    // With this value a quit reply clears unused textures and the application goes on.
    reply(BridgeAction::Quit, "", lowMemoryReply);
    tick();
    EXPECT_EQ(TextureCache::instance().find("unused"), nullptr);
    EXPECT_FALSE(director().hasEnded());

    U::callaction_void(BridgeAction::Quit);
    host.deliverReplies();
    tick();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(BridgeTest, DelayedCallbacksRunOnceAndSurviveTheScene) {
    U::delayExecute(0, [this] { heard.push_back("soon"); });
    // This form of callback is handed the time that has passed.
    U::delayExecute(0.5f, [this](float passed) { heard.push_back(fmt::format("{:.1f}", passed)); });
    EXPECT_THAT(heard, IsEmpty());
    // The callbacks don't belong to the scene, so replacing it before they are due must not lose
    // them.
    director().replaceScene(Scene::create());
    wait(2);
    EXPECT_THAT(heard, ElementsAre("soon", "0.5"));
}

TEST_F(BridgeTest, InterstitialsAreCounted) {
    const auto shows = [&](bool force1 = false, bool force2 = false) {
        // Compares the count before and after, which tells whether this very call reached the
        // host.
        const int before = interstitials();
        U::showChartboost(2, force1, force2, HXChartboostLocation::WorldMap);
        return interstitials() > before;
    };
    EXPECT_TRUE(shows(true));
    // With 2 as the interval every second plain call shows. The forced fourth call shows too and
    // restarts the count, so the plain one after it stays silent. The braces guarantee that the
    // calls run from left to right.
    EXPECT_THAT((std::vector{shows(), shows(), shows(), shows(true), shows()}), ElementsAre(0, 1, 0, 1, 0));

    U::setAdsDisabled(true);
    EXPECT_FALSE(shows(true));
    U::setAdsDisabled(false);
    // One plain call had been counted before the ads went off, so this one is the second and
    // shows.
    EXPECT_THAT((std::vector{shows(), shows()}), ElementsAre(1, 0)) << "the count was left alone";

    U::setAdsDisabled(true);
    // Unlike the first force, the second one restarts the count even while ads are off. Otherwise
    // the next plain call would be the second and would show.
    EXPECT_FALSE(shows(false, true));
    U::setAdsDisabled(false);
    EXPECT_FALSE(shows()) << "the second force restarted the count";
}

TEST_F(BridgeTest, TheFirstRunAndTheFirstPlayShowNoInterstitial) {
    const auto press = [] { U::showChartboostOnPlayButton(false, true, false, 1); };
    U::showChartboostOnAppStartup(false, true, false, 1);
    press();
    // The waits of 2.9 and 0.2 seconds put the later presses on either side of three seconds after
    // the first.
    wait(2.9f);
    press();
    EXPECT_EQ(interstitials(), 0);
    wait(0.2f);
    press();
    UserDefaults::instance().setBool("isFirstRunAfterInstall", false);
    U::showChartboostOnAppStartup(true, true, false, 1);
    U::showChartboostOnAppStartup(false, true, false, 1);
    EXPECT_THAT(host.texts(BridgeAction::ShowInterstitial), ElementsAre("1", "1"));
}

TEST_F(BridgeTest, TheFirstRunLastsUntilTheSecondStart) {
    // A second start() within the same process doesn't end the first run.
    const auto firstRun = [] {
        EXPECT_TRUE(U::isInstallRun());
        U::start();
        U::start();
        EXPECT_FALSE(U::isInstallRun());
        EXPECT_TRUE(U::isFirstRunAfterInstall());
    };
    const auto secondRun = [] {
        // The first run is over when start() finds false under this key, as a run after the first
        // would.
        UserDefaults::instance().setBool("isFirstRunAfterInstall2", false);
        U::start();
        EXPECT_FALSE(U::isFirstRunAfterInstall());
    };
    EXPECT_IN_FRESH_PROCESS(firstRun);
    EXPECT_IN_FRESH_PROCESS(secondRun);
}

TEST_F(BridgeTest, ABannerBeforeTheStartEndsTheApplication) {
    const auto checks = [this] {
        U::showAds("id", '5', 0, 0, 0, 0, HXAlignment::Origin, {0, 0});
        tick();
        EXPECT_TRUE(logged("showAds: please call ::start"));
        EXPECT_TRUE(director().hasEnded());
        EXPECT_THAT(host.calls, IsEmpty());
    };
    // Another test may already have called start() in this process, and then the banner would be
    // accepted.
    EXPECT_IN_FRESH_PROCESS(checks);
}

TEST_F(BridgeTest, NamesAreAskedForUntilOneIsGiven) {
    const auto checks = [this] {
        // The empty answer isn't kept, so the second call asks again and keeps "Shop". "Other" is
        // never fetched, which leaves two requests.
        for (const char* answer : {"", "Shop", "Other"}) {
            host.answers[BridgeAction::StoreName] = answer;
            U::getPlatformStoreName();
        }
        EXPECT_EQ(U::getPlatformStoreName(), "Shop");
        EXPECT_EQ(host.count(BridgeAction::StoreName), 2);
        host.answers[BridgeAction::DeviceType] = "AndroidPad";
        EXPECT_TRUE(U::isLowPerformanceDevice());
        EXPECT_FALSE(U::isSmallScreen() || U::isIosLowPerformanceDeviceIPad2Mini1());
    };
    EXPECT_IN_FRESH_PROCESS(checks);
}

} // namespace
} // namespace kovra
