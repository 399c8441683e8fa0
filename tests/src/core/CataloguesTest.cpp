// What the screens rely on in the two catalogues that ship with the game.
#include <algorithm>
#include <map>

#include "core/DisplayAge.h"
#include "core/GameDataService.h"
#include "engine/storage/Files.h"
#include "tests/support/PlayTest.h"

namespace {

class Catalogues : public PlayTest {
protected:
    Catalogues() { launch(); }

    // Bound before the constructor body runs launch(), so the tests rely on gameData() being the
    // same object before and after.
    const GameDataService& data = gameData();
};

TEST_F(Catalogues, EveryFoodCanBeFoundAndShown) {
    std::map<int, int> foodsInCategory;
    for (const KVT_foodInfo& food : data.getFoodsArray()) {
        // Ids follow from the order within a category: the third food of category 2 must be 23. An
        // eleventh food in category 1 would collide with 21.
        const int place = ++foodsInCategory[food.getTypeId()];
        EXPECT_EQ(food.getFoodId(), food.getTypeId() * 10 + place);
        // The first food of each category must be open from level 1.
        EXPECT_TRUE(place > 1 || food.getUnLockLevel() == 1) << food.getFoodName();
        for (const auto& picture :
             {food.getIconImgName(), food.getFontImgName(), food.getToolIconImgName()}) {
            EXPECT_TRUE(engine::files::find(picture)) << picture;
        }
    }
    EXPECT_EQ(foodsInCategory.size(), 5u);
    for (int level = 2; level <= kLastLevel; ++level) {
        EXPECT_LE(data.getNewUnlockFoodsArrayByLevel(level).size(), 2u) << level;
    }
}

TEST_F(Catalogues, ADearerFoodGivesMore) {
    const auto worth = [](const KVT_foodInfo& food) {
        return food.getSuppleFanLiang() + food.getSuppleKaiXinDu();
    };
    for (const KVT_foodInfo& food : data.getFoodsArray()) {
        // Foods of equal price are not compared, which also lets a food pass against itself. A
        // cheaper one must be worth strictly less, not just as much.
        EXPECT_TRUE(std::ranges::all_of(data.getFoodsArray(), [&](const KVT_foodInfo& other) {
            return other.getNeedCoins() >= food.getNeedCoins() || worth(other) < worth(food);
        })) << food.getFoodName();
    }
}

TEST_F(Catalogues, LevelsRiseSmoothlyAndNoMeterShrinks) {
    for (int level = 2; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        const int before = data.getLevelUpJingYanByLevelIndex(level - 1);
        // After a level that needs 100 points the next may need 101 to 200. A level that needs 0
        // fails as well, since nothing is both above 0 and at most 0.
        EXPECT_THAT(data.getLevelUpJingYanByLevelIndex(level),
                    testing::AllOf(testing::Gt(before), testing::Le(2 * before)));
        for (const auto maximum :
             {&GameDataService::getMaxFanLiangByLevelIndex, &GameDataService::getMaxKaiXinDuByLevelIndex,
              &GameDataService::getMaxTiLiByLevelIndex}) {
            const auto at = std::bind_front(maximum, &data);
            // The lower bound of 1 catches a level whose maximum is missing and reads as 0, even
            // if the level before it reads 0 too.
            EXPECT_GE(at(level), std::max(1, at(level - 1)));
        }
    }
}

}  // namespace
