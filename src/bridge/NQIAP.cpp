/*
 * Credits the coins of a bought pack, then removes the video invitation. An unknown product id
 * adds no coins, but the invitation is removed all the same.
 */
#include "bridge/NQIAP.h"

#include "bridge/ScreenCalls.h"
#include "core/GameDataService.h"

namespace {

struct CoinPack {
    std::string_view productId;
    int coins;
};

constexpr CoinPack kCoinPacks[] = {
    {"kvtbloom.coin1", 3000},
    {"kvtbloom.coin2", 10000},
    {"kvtbloom.coin3", 20000},
    {"kvtbloom.coin4", 50000},
};

}  // namespace

void NQIAP::purchaseSucceeded(std::string_view productId) {
    for (const CoinPack& pack : kCoinPacks) {
        if (pack.productId == productId) gameData().addCoins(pack.coins);
    }
    removeVideoInvitation();
}
