/*
 * Plans the princess's reminders and the daily bonus reminders as series of local notifications,
 * one for each day. The day is added to the first id of a series, so cancelling can work the ids
 * out again and nothing about pending reminders is stored here.
 */
#include "bridge/NQSpread.h"

#include <array>

#include "core/GameDataService.h"
#include "engine/base/Log.h"
#include "engine/base/Narrow.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr int kReminderDays = 7;
constexpr int kBonusDays = 3;
constexpr int kFirstBonusId = 1;

// The first ids lie 100 apart, which leaves room for the days: hunger takes 100 to 106, while the
// bonus takes 1 to 3.
struct Reminder {
    int firstId;
    const char* delayKey;
    const char* message;
};

constexpr Reminder kHungry{100, "HungryZeroSeconds", "I’m so hungry! Please give me some food!"};
constexpr Reminder kUpset{200, "UpsetZeroSeconds", "I’m upset. Could you please play with me?"};
constexpr Reminder kTired{300, "EnergyZeroSeconds", "I'm so tired! Please let me have a sleep!"};
constexpr Reminder kRested{400, "EnergyFullSeconds", "I’m full of energy now! Please stay with me!"};
constexpr std::array kReminders{kHungry, kUpset, kTired, kRested};

}  // namespace

void NQSpread::setLocalNotification(std::string_view message, int id, double seconds, int) {
    setLocalNotificationJNI(id, "", message, engine::narrowToInt(seconds));
}

void NQSpread::schedulePrincessNotification() {
    if (!gameData().isStartTimer()) return;

    // The lookups with at() throw on a missing key, so each delayKey must be spelled as
    // getNotificationTime spells it.
    const auto delays = gameData().getNotificationTime();
    for (const Reminder& reminder : kReminders) {
        engine::logLine("---%s: %d", reminder.delayKey, delays.at(reminder.delayKey));
    }
    for (int day = 0; day < kReminderDays; ++day) {
        // Only the energy reminder that fits her state is planned, because the other one's delay
        // is 0 and would fire at once.
        for (const Reminder& reminder : {kHungry, kUpset, gameData().getIfSleepState() ? kRested : kTired}) {
            // If she is hungry in 3600 seconds, day 2 gets id 102 and a delay of 3600 + 172800 =
            // 176400.
            setLocalNotification(reminder.message, reminder.firstId + day,
                                 delays.at(reminder.delayKey) + day * kSecondsPerDay);
        }
    }
}

void NQSpread::cancelPrincessNotification() {
    for (int day = 0; day < kReminderDays; ++day) {
        // All four kinds are cancelled, since her sleep state may have changed after the
        // scheduling.
        for (const Reminder& reminder : kReminders) cancelLocalNotificationJNI(reminder.firstId + day);
        for (const Reminder& reminder : kReminders) cancelIssuedNotificationJNI(reminder.firstId + day);
    }
}

void NQSpread::scheduleBonusNotification(int seconds) {
    cancelBonusNotification();
    for (int day = 0; day < kBonusDays; ++day) {
        setLocalNotification("Your Daily Bonus is ready! Get it Now!", kFirstBonusId + day,
                             seconds + day * kSecondsPerDay);
    }
}

void NQSpread::cancelBonusNotification() {
    for (int day = 0; day < kBonusDays; ++day) cancelLocalNotification(kFirstBonusId + day);
}
