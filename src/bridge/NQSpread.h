#pragma once

#include <string>
#include <string_view>

#include "bridge/NQJni.h"

/// Cross-promotion and reminders.
struct NQSpread {
    static void showMoreApp() { showMoreAppJNI(); }
    static void loadChartBoost(bool /*show*/) { loadChartBoostJNI(); }
    static void open3190mUrl() { open3190mUrlJNI(); }
    static void addToScreen() { addToScreenJNI(); }
    static std::string getAlbumPath() { return getAlbumPathJNI(); }
    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}

    /// Asks for an untitled notification in so many whole seconds. It replaces a pending one with that id.
    static void setLocalNotification(std::string_view message, int id, double seconds, int badge = 0);
    static void cancelLocalNotification(int id) { cancelLocalNotificationJNI(id); }

    /// Brings the meters up to date and asks for a reminder when each runs out (energy, while she sleeps:
    /// when it is full), and at that hour on six more days. Does nothing before the meter clocks run.
    static void schedulePrincessNotification();
    /// Withdraws all of those, pending or shown.
    static void cancelPrincessNotification();

    /// A reminder after the delay, and on two more days.
    static void scheduleBonusNotification(int seconds);
    static void cancelBonusNotification();
};
