/*
 * Schedules a week of reminders, each with a randomly chosen text and a delay in seconds. One
 * reading of the local clock serves the whole batch, so the delays agree with each other.
 * Scheduling only adds reminders; removing earlier ones is left to clearLocalNotification.
 */
#include "services/reminders/KRLocalNotification.h"

#include "engine/base/Clock.h"
#include "engine/files/Files.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/utils/HXUtils.h"
#include "tables/MessageTemplate.h"

#include <ctime>

namespace kovra {
namespace {

constexpr int firstDay = 2, lastDay = 8;
constexpr int hour = 3600, wholeDay = 24 * hour;
constexpr int dawn = 6 * hour, noon = 12 * hour, evening = 18 * hour, night = 22 * hour;

std::int64_t localTimeNow() {
    const auto now = static_cast<std::time_t>(Clock::current().seconds());
    std::tm calendar{};
    localtime_r(&now, &calendar);
    // Reads the local calendar fields as if they were UTC, so the remainder by a day is the local
    // time of day: 36000 at ten in the morning in any zone.
    return timegm(&calendar);
}

std::vector<std::string> alternativesOf(const std::string& text) {
    constexpr std::string_view separator = "|||";
    std::vector<std::string> alternatives;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != text.npos; start = end + separator.size()) {
        alternatives.push_back(text.substr(start, end - start));
    }
    // "a|||" gives just "a", while an empty text gives one empty string, so the list can be
    // indexed without a check.
    if (start < text.size() || alternatives.empty()) alternatives.push_back(text.substr(start));
    return alternatives;
}

} // namespace

void KRLocalNotification::registerNotification() {
    HXUtils::callaction_void(BridgeAction::RegisterForNotifications, "");
}

void KRLocalNotification::clearLocalNotification() {
    HXUtils::clearAllLocalNotifications();
}

void KRLocalNotification::setLocalNotification() {
    const std::int64_t now = localTimeNow();
    const std::string sound = Files::exists("sound/notifi.mp3") ? "sound:notifi.mp3" : "";
    for (int day = firstDay; day <= lastDay; ++day) {
        HXUtils::addLocalNotification(getNotificationMessage(day), getNotificationDelay(now, day), false,
                                      sound);
    }
}

int KRLocalNotification::getNotificationDelay(std::int64_t localTime, int day) {
    const int now = localTime % wholeDay;
    if (day == firstDay) {
        // Day 2 aims at 24 hours from now, but not later than 22:00. At 10:00 the delay is 24
        // hours, at 23:00 it is 23, and at 03:00 it is 19, which is 22:00 on the same date.
        if (now >= night) return wholeDay + night - now;
        return now > dawn ? wholeDay : night - now;
    }
    const int daysAhead = now > dawn ? day - 1 : day - 2;
    // Odd days fall at noon and even days at 18:00. For day 3 the delay is 48 + 12 - 10 = 50 hours
    // at 10:00, and 24 + 12 - 3 = 33 hours at 03:00.
    return daysAhead * wholeDay + (day % 2 ? noon : evening) - now;
}

std::string KRLocalNotification::getNotificationMessage(int day) {
    const char* key = day == firstDay ? "notifi:nextday" : day % 2 ? "notifi:thirdday" : "notifi:fourthday";
    const auto alternatives = alternativesOf(ConfigDataTemplateXml<MessageTemplate>::copyOf(key).text);
    return alternatives[HXUtils::randomInt(std::ssize(alternatives))];
}

} // namespace kovra
