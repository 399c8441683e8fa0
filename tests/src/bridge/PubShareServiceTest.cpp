/*
 * Sends the game the reports that arrive from the native side and checks the coins and the scene
 * that hears of them. Each test starts from a launched game with 120 coins, so the expected
 * balances are 120 plus what was credited.
 */
#include "core/GameDataService.h"
#include "kit/WZIAPScene.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Store : WZIAPScene {
    void productPurchaseSucceeded(const char* productId) override { reports.emplace_back(productId); }
    std::vector<std::string> reports;
};

class NativeCallbacks : public PlayTest {
protected:
    NativeCallbacks() {
        seedPlayer(1, 120);
        launch();
    }

    static int coins() { return gameData().getCurrentCoins(); }
};

// The first report adds 10000 coins. The unknown pack and the productPurchaseSucceeded report add
// nothing, yet both reach the shop.
TEST_F(NativeCallbacks, OnlyAKnownPackIsCreditedButEveryReportReachesTheCurrentScene) {
    Store* shop = director().getRunningScene()->addChild(make<Store>());
    native("didPurchaseSuccess", "kvtbloom.coin2");
    native("didPurchaseSuccess", "kvtbloom.coin22");
    native("productPurchaseSucceeded", "kvtbloom.coin1");
    EXPECT_EQ(coins(), 10120);
    EXPECT_THAT(shop->reports, ElementsAre("kvtbloom.coin2", "kvtbloom.coin22", "kvtbloom.coin1"));

    shop->removeFromParent();
    step();
    EXPECT_EQ(gCurIAP, nullptr);
    // A purchase must be credited even when no shop scene is current; this one adds 3000.
    native("didPurchaseSuccess", "kvtbloom.coin1");
    EXPECT_EQ(coins(), 13120);
}

// Two reports of one kind before a step pay once, so three reports give 2 times 100 coins and two
// messages.
TEST_F(NativeCallbacks, AVideoPaysInTheNextStepOnceForEachKindOfReport) {
    for (const char* report : {"didCompleteVideo", "didCompleteVideo", "onUnityAdsVideoCompleted"}) {
        native(report);
    }
    EXPECT_EQ(coins(), 120);
    step();
    EXPECT_EQ(coins(), 320);
    step(10);
    EXPECT_THAT(eventNames(EventKind::Message), ElementsAre("Congratulations!", "Congratulations!"));
}

}  // namespace
