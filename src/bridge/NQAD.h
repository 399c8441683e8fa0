/*
 * Offers advertising and analytics as static calls that keep no state, nearly all of them thin
 * forwards to the JNI bridge. Two stay on this side: `cacheInterstritial` does nothing and
 * `hasMoreApps` answers true.
 */
#pragma once

#include <string_view>

#include "bridge/NQJni.h"

/// Advertising and analytics.
struct NQAD {
    static void loadAD() { loadADJNI(); }
    /// Shows or hides the banner.
    static void showAD(bool show) { showADJNI(show); }
    static void removeAD() { removeADJNI(); }
    static void moveAdToTop() { moveAdTopJNI(); }
    static void moveAdToBottom() { moveAdDownJNI(); }

    static void cacheInterstritial() {}
    static void showInterstritial() { showADInterstritialJNI(); }
    static void showStickee(bool show, int place) { showMCAdStickeeJNI(show, place); }
    // The bridge function takes a flag, but this one passes true, so it can show and not hide.
    static void showInmobi() { showInmobiJNI(true); }
    static bool hasMoreApps() { return true; }

    /// The reward arrives later, through `PubShareService`.
    static void showRewardedVideo() { loadRewardVideoJNI(); }
    static void showUnityAds() { showUnityAdsJNI(); }

    static void logFlurryEvent(std::string_view event) { logFlurryEventJNI(event); }
    static void logFlurryTimedEvent(std::string_view event) { logFlurryTimedEventJNI(event); }
    static void endFlurryTimedEvent(std::string_view event) { endFlurryTimedEventJNI(event); }
};
