// Reminders to come back and play: one for each of the days 2 to 8, today being day 1. The hours before
// six in the morning still count as the day before.
#pragma once

#include <cstdint>
#include <string>

namespace kovra {

class KRLocalNotification {
public:
    static void registerNotification();
    static void clearLocalNotification();
    static void setLocalNotification();

    // Seconds until a day's reminder. `localTime` counts the seconds since 1970 on the local clock.
    static int getNotificationDelay(std::int64_t localTime, int day);
    // One of the message table's alternatives for the day.
    static std::string getNotificationMessage(int day);
};

} // namespace kovra
