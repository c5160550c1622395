/*
 * Tests when reminders fall due, which text they carry and what is handed to the host. A small
 * message table in a temporary folder stands in for the game's own, and a recording host keeps
 * what is sent. The delay is tested as a plain function of time and day, the scheduling through
 * the local time zone.
 */
#include "services/reminders/KRLocalNotification.h"

#include "engine/files/Files.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/RecordingHost.h"
#include "tables/ConfigLanguageSetting.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Reminders : public EngineTest {
protected:
    Reminders() {
        // The first text ends with a separator, which must not yield an empty third alternative.
        assets.write("configXml/MessageTemplate.xml", R"(<XML_TABLE>
            <m Key="notifi:nextday" Text="one|||two|||"/>
            <m Key="notifi:thirdday" Text="noon"/>
        </XML_TABLE>)");
        Files::setRoot(assets.path());
        ConfigLanguageSetting::instance()->setCurLanguage(ConfigLanguageSetting::englishId);
    }

    TempDir assets;
    RecordingHost host;
};

TEST_F(Reminders, CountTheNightAsPartOfTheDayBefore) {
    struct Case {
        int hourNow, day, hoursUntil;
    };
    constexpr std::int64_t hour = 3600, someMidnight = 40000 * 24 * hour;
    // Day 2 comes at the same hour but no later than 22, day 3 at 12, days 4 and 8 at 18. From 10
    // o'clock, day 3 is 14 + 24 + 12 = 50 hours away. At 3 or 6 in the morning the day before
    // still counts, so day 2 is 22 o'clock today, 19 or 16 hours on.
    for (const auto [hourNow, day, hoursUntil] : {Case{10, 2, 24},
                                                  {10, 3, 50},
                                                  {10, 4, 80},
                                                  {3, 2, 19},
                                                  {3, 3, 33},
                                                  {6, 2, 16},
                                                  {6, 8, 156},
                                                  {22, 2, 24},
                                                  {23, 2, 23}}) {
        EXPECT_EQ(KRLocalNotification::getNotificationDelay(someMidnight + hourNow * hour, day),
                  hoursUntil * hour)
            << hourNow << " o'clock, day " << day;
    }
}

TEST_F(Reminders, PickAmongTheAlternativesOfTheirText) {
    std::set<std::string> texts;
    // The set drops repeats, and forty draws make it all but certain that both texts turn up.
    for (int i = 0; i < 40; ++i) texts.insert(KRLocalNotification::getNotificationMessage(2));
    EXPECT_THAT(texts, ElementsAre("one", "two"));
    EXPECT_EQ(KRLocalNotification::getNotificationMessage(4), "") << "the table has no such row";
}

TEST_F(Reminders, SchedulesSevenByTheLocalClock) {
    // In this notation a positive number lies west, so local time is two hours behind UTC.
    setenv("TZ", "WEST2", 1); // ten in the morning
    tzset();
    KRLocalNotification::setLocalNotification();
    assets.write("sound/notifi.mp3", "");
    KRLocalNotification::setLocalNotification();

    const std::vector<std::string> sent = host.texts(BridgeAction::AddNotification);
    ASSERT_EQ(sent.size(), 14u);
    EXPECT_THAT(sent[1], testing::StartsWith("noon|180000.0"));
    EXPECT_THAT(sent[1], EndsWith("|"));
    // Entry 8 is the second of the second round, sent once the sound file exists; entry 1, from
    // before, ends without a sound.
    EXPECT_THAT(sent[8], EndsWith("|sound:notifi.mp3"));
}

} // namespace
} // namespace kovra
