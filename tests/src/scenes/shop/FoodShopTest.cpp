/*
 * Plays through the food shop by tapping pictures and compares the screen with the balances in the
 * game data. A test calls enter() first, which seeds the player, opens the dining room and goes on
 * to the shop. The helpers then find a food's button by picture and tag and tap it.
 */
#include "core/GameDataService.h"
#include "core/SaveKeys.h"
#include "kit/Screens.h"
#include "tests/support/PlayTest.h"
#include "ui/UI_NotEnoughDialog.h"

using namespace engine;
using testing::Contains;

namespace {

constexpr int kMilk = 11, kWater = 13;
constexpr char kDrinks[] = "ui_dl_1.png";
constexpr char kBack[] = "ui_left_1.png";
constexpr char kBuy[] = "ui_buy_bg_1.png";
constexpr char kUnlock[] = "ui_wps_button_1.png";

class FoodShop : public PlayTest {
protected:
    void enter(int level, int coins) {
        seedPlayer(level, coins);
        open(createDiningRoomScene);
        tap("kvt_ui_icon_4.png");
    }

    /// Null when the food has no such button.
    Node* button(const char* picture, int foodId) const {
        const auto buttons = findAll(picture);
        const auto found = std::ranges::find(buttons, foodId, &Node::getTag);
        return found == buttons.end() ? nullptr : *found;
    }

    // The assertion guards centerOf() against null, but it leaves only this helper; the calling
    // test runs on.
    void press(const char* picture, int foodId) {
        ASSERT_TRUE(button(picture, foodId));
        tap(centerOf(button(picture, foodId)));
        stepSeconds(0.5);
    }
};

TEST_F(FoodShop, EachCardListsItsCategoryWithTheFoodsOfLaterLevelsLocked) {
    enter(12, 0);
    for (int category = 1; category <= 5; ++category) {
        tap(format("ui_dl_%d.png", 2 * category - 1));
        EXPECT_TRUE(shows(format("ui_btl_%d.png", category + 1)));
        for (const KVT_foodInfo& food : gameData().getFoodsArray()) {
            const char* expected = food.getUnLockLevel() <= 12 ? kBuy : kUnlock;
            // Comparing two booleans checks both directions: foods of this category have the
            // button and all others lack it. A food of level 12 must be on sale, one of level 13
            // locked.
            EXPECT_EQ(button(expected, food.getFoodId()) != nullptr, food.getTypeId() == category)
                << food.getFoodName();
        }
        tap(kBack);
    }
}

TEST_F(FoodShop, SellsDownToTheLastCoinAndThePurchaseIsOnTheTable) {
    // Twenty coins pay for exactly two milks at 10 each, so the second purchase tests a balance
    // equal to the price.
    enter(1, 20);
    tap(kDrinks);
    press(kBuy, kMilk);
    press(kBuy, kMilk);
    EXPECT_EQ(gameData().getCurrentCoins(), 0);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"0", "2"}));

    tap(kBack);
    tap(kBack);
    EXPECT_EQ(director().getSceneCount(), 1);
    EXPECT_TRUE(shows("foods/milk.png"));
    EXPECT_THAT(texts(), Contains("2"));
}

TEST_F(FoodShop, OneCoinShortBuysNothing) {
    enter(1, 9);
    tap(kDrinks);
    press(kBuy, kMilk);
    EXPECT_TRUE(find<UI_NotEnoughDialog>());
    EXPECT_EQ(gameData().getCurrentCoins(), 9);
    EXPECT_EQ(gameData().getFoodNumByfoodIndex(kMilk), 0);
}

TEST_F(FoodShop, TheBadgeStopsAt99AndAddsAPlus) {
    // Stored before the shop opens: 99 shows no plus, and the purchase that makes it 100 leaves
    // the text at 99.
    store().setInt(savekey::foodCount(kMilk), 99);
    enter(1, 500);
    tap(kDrinks);
    EXPECT_FALSE(shows("ui_wps_11.png"));
    press(kBuy, kMilk);
    EXPECT_TRUE(shows("ui_wps_11.png"));
    EXPECT_THAT(texts(), Contains("99"));
}

TEST_F(FoodShop, AFoodUnlockedEarlyIsChargedOnceAndStaysOnSale) {
    enter(1, 500);
    const KVT_foodInfo& water = *gameData().getFoodInfoByfoodIndex(kWater);
    tap(kDrinks);
    press(kUnlock, kWater);
    tap("ui_gmdj_1.png");
    stepSeconds(0.5);
    EXPECT_FALSE(button(kUnlock, kWater));

    press(kBuy, kWater);
    EXPECT_EQ(gameData().getFoodNumByfoodIndex(kWater), 1);
    EXPECT_EQ(gameData().getCurrentCoins(), 500 - water.getUnLockNowNeedCoins() - water.getNeedCoins());

    tap(kBack);
    tap(kDrinks);
    EXPECT_TRUE(button(kBuy, kWater));
}

TEST_F(FoodShop, ScrollingFromABuyButtonBuysNothingAndReachesTheLastFood) {
    enter(30, 500);
    tap(kDrinks);
    // Taken before the drag, because the button moves with the list.
    const Vec2 start = centerOf(button(kBuy, 14));
    drag(start, start + Vec2{0, 700});
    stepSeconds(3);
    EXPECT_EQ(gameData().getCurrentCoins(), 500);

    press(kBuy, 17);
    EXPECT_EQ(gameData().getFoodNumByfoodIndex(17), 1);
}

}  // namespace
