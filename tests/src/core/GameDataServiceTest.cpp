/*
 * Checks the rules of the player's state: meters that follow the clock, coins, experience, owned
 * foods and level tables. The tests move the time by changing now and then call the update
 * methods, because a meter is brought up to date by its update and not by the passing of time.
 * Most expected values depend on the level and on the level being played.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/Notifications.h"
#include "engine/base/Notifications.h"
#include "tests/support/GameState.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

using GameData = GameState;

// In 60 seconds food and mood lose 1 point and energy loses 0.2 awake or gains 1 asleep. A whole
// day runs into the limits 0 and 100.
TEST_F(GameData, MetersFollowTheWallClock) {
    const struct {
        int seconds;
        bool asleep;
        float food, energy;
    } cases[] = {
        {60, false, 49, 49.8f},
        {60, true, 49, 51},
        {86400, false, 0, 0},
        {86400, true, 0, 100},
    };
    for (const auto& c : cases) {
        startMeters(50, 50, 50);
        data.setIfSleepState(c.asleep);
        now += c.seconds;
        // The second pass happens at the same moment and must change nothing, so time already
        // counted may not count again.
        for (int repeat = 0; repeat < 2; ++repeat) {
            data.updateFanLiang();
            data.updateKaiXinDu();
            data.updateTiLi(false);
        }
        EXPECT_EQ(data.getCurrentFanLiang(), c.food);
        EXPECT_EQ(data.getCurrentKaiXinDu(), c.food);
        EXPECT_EQ(data.getCurrentTiLi(), c.energy);
    }
}

// Food keeps its old time stamp: 600 back and 300 forward is still before it, so nothing is lost.
// Energy takes the earlier time as its new start, and the 300 seconds then cost 1 point.
TEST_F(GameData, AfterTheClockIsSetBackFoodWaitsAndEnergyCountsFromTheNewTime) {
    startMeters(50, 50, 50);
    for (const int seconds : {-600, 300}) {
        now += seconds;
        data.updateFanLiang();
        data.updateTiLi(false);
    }
    EXPECT_EQ(data.getCurrentFanLiang(), 50);
    EXPECT_EQ(data.getCurrentTiLi(), 49);
}

// Before the play level matches the player's level, eating fills food up to its limit of 100 and
// gives 30 experience, but leaves mood alone. Once they match, the same food lifts mood from 50 to
// 65.
TEST_F(GameData, PlayCountsOnlyAtTheNewestLevelButFoodAlways) {
    startMeters(80, 50, 50);
    data.addFanLiangKaiXinDuByEatFood(21);
    EXPECT_EQ(data.getCurrentFanLiang(), 100);
    EXPECT_EQ(data.getCurrentKaiXinDu(), 50);
    EXPECT_EQ(data.getCurrentJingYan(), 30);

    shared.setCurrentPlayLevel(1);
    data.addFanLiangKaiXinDuByEatFood(21);
    data.setCurrentMiniGameGetCoins(10);
    data.levelUpInMiniGameUpLoadData();
    EXPECT_EQ(data.getCurrentKaiXinDu(), 65);
    EXPECT_EQ(data.getCurrentTiLi(), 47);
    EXPECT_EQ(data.getCurrentJingYan(), 75);
    EXPECT_EQ(data.getCurrentCoins(), 10);

    data.setCurrentLevel(2);
    data.addKaiXinDuByPlayToy();
    EXPECT_EQ(data.getCurrentJingYan(), 75);
}

// Setting 0 over 0 posts nothing, so two coin changes are counted. Adding 100 to INT_MAX - 1 must
// stop at INT_MAX instead of overflowing.
TEST_F(GameData, OnlyChangesArePostedAndCoinsStayInRange) {
    int coins = 0, experience = 0;
    Observers observers;
    observers.observe(notification::kCoinsChanged, [&] { ++coins; });
    observers.observe(notification::kJingYanChanged, [&] { ++experience; });

    data.setCurrentCoins(0);
    data.setCurrentCoins(INT_MAX - 1);
    data.addCoins(100);
    EXPECT_EQ(coins, 2);
    EXPECT_EQ(data.getCurrentCoins(), INT_MAX);
    data.setCurrentCoins(0);
    data.addCoins(-1);
    EXPECT_EQ(data.getCurrentCoins(), 0);

    data.setCurrentJingYan(0);
    data.setCurrentJingYan(-5);
    EXPECT_EQ(experience, 1);
    EXPECT_EQ(data.getCurrentJingYan(), 0);
}

TEST_F(GameData, OwnedFoodsKeepTheirOrderAndMirrorTheSave) {
    const auto owned = [&] {
        std::vector<std::pair<int, int>> counts;
        for (const auto& food : data.getCurrentFoodsArry()) {
            counts.emplace_back(food.getFoodId(), food.getFoodNum());
        }
        return counts;
    };
    // Written straight into the save, so the list has to pick it up from there and places it
    // before the foods added later.
    store().setInt("FOOD_22_BUY_NUM", 1);
    for (const int id : {21, 11, 21}) data.addOneFoodByfoodIndex(id);
    EXPECT_THAT(owned(), ElementsAre(Pair(22, 1), Pair(21, 2), Pair(11, 1)));

    data.deduceOneFoodByfoodIndex(22);
    // One too many: the food is already gone and must not come back with a negative number.
    data.deduceOneFoodByfoodIndex(22);
    EXPECT_THAT(owned(), ElementsAre(Pair(21, 2), Pair(11, 1)));
    EXPECT_EQ(data.getCurrentFoodsArry().front().getFoodType(), 2);

    // Rebuilding from the save loses the order of buying, so 11 now comes before 21.
    data.initCurrentFood();
    EXPECT_THAT(owned(), ElementsAre(Pair(11, 1), Pair(21, 2)));
}

TEST_F(GameData, AFoodUnlockedEarlyIsNotNewAtItsLevel) {
    data.setFoodUnlockByCoins(11, true);
    EXPECT_TRUE(store().getBool("FOOD_11_UNLCOK_BYCOINS"));
    EXPECT_THAT(data.getNewUnlockFoodsArrayByLevel(2),
                ElementsAre(testing::Property(&KVT_foodInfo::getFoodId, 22)));
}

TEST_F(GameData, ALevelWithoutMaximaGivesZeroEverywhere) {
    for (const int level : {2, 3, 0, INT_MIN}) {
        // Back to level 1 first, so that the meters are filled while maxima exist and only then
        // lose them.
        data.setCurrentLevel(1);
        startMeters(50, 50, 50);
        data.setCurrentLevel(level);
        EXPECT_EQ(data.getLevelUpJingYanByLevelIndex(level), 0);
        EXPECT_THAT(data.getNotificationTime(), testing::Each(Pair(testing::_, 0))) << level;
    }
}

// Level 0 stands for the current level, here 7 with the age 6. Levels outside the table, such as
// 31 and -1, give 1.
TEST_F(GameData, DisplayAges) {
    data.setCurrentLevel(7);
    const std::pair<int, int> cases[] = {{0, 6},   {2, 1},   {3, 3},  {28, 26},
                                         {29, 29}, {30, 30}, {31, 1}, {-1, 1}};
    for (const auto& [level, age] : cases) EXPECT_EQ(data.getCurrentDisplayLevel(level), age) << level;
}

}  // namespace
