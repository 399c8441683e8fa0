#pragma once

#include <string_view>

/// Coin packs.
struct NQIAP {
    /// Credits the pack, if the id names one, and in any case sends the video invitation away.
    static void purchaseSucceeded(std::string_view productId);
    /// Does nothing: purchases begin in the Java part.
    static void startPurchase(std::string_view /*productId*/) {}
};
