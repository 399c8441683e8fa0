// CI runs a short share of this. For a long run, or another one:
//
//     MONKEY_FRAMES=100000 MONKEY_SEED=7 scripts/test --sanitize -R Monkey --verbose
#include "tests/whole/Monkey.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/DisplayAge.h"
#include "core/GameDataService.h"
#include "core/SaveKeys.h"
#include "engine/base/Random.h"
#include "kit/Screens.h"
#include "minigames/framework/MiniGameLaunch.h"
#include "minigames/framework/MiniGameRules.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "tests/support/PlayTest.h"
#include "ui/ToolLockTable.h"

using namespace engine;

namespace {

using Value = KeyValueStore::Value;

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

class MonkeyTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    MonkeyTest() { seedRandom(seed_); }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[randomUnsigned() % choices.size()];
    }

    void shake(int frames, const std::function<void()>& check) {
        for (const int end = monkey_.frames() + frames; monkey_.frames() < end && !HasFailure();) {
            monkey_.act();
            check();
            takeEvents();
        }
    }

    void expectAWayOut() {
        if (HasFailure() || monkey_.findTheWayOut()) return;
        const std::string picture = format("%sstuck-%u.png", testing::TempDir().c_str(), seed_);
        shot(picture);
        ADD_FAILURE() << "this screen cannot be left: " << picture;
    }

    void TearDown() override {
        PlayTest::TearDown();
        std::printf("%d frames\n", monkey_.frames());
        for (const auto& [screen, frames] : monkey_.screens())
            std::printf("%8d %s\n", frames, screen.c_str());
    }

    const std::uint32_t seed_ = 100 * setting("MONKEY_SEED", 1) + GetParam();
    Monkey monkey_{*this, seed_};
};

void expectASoundState() {
    const GameDataService& data = *GameDataService::getGameInstance();
    const int level = data.getCurrentLevel();
    const auto upTo = [](int most) { return testing::AllOf(testing::Ge(0), testing::Le(most)); };

    ASSERT_TRUE(level >= 1 && level <= kLastLevel) << level;
    EXPECT_GE(data.getCurrentCoins(), 0);
    EXPECT_GE(data.getCurrentJingYan(), 0);
    EXPECT_THAT(data.getCurrentFanLiang(), upTo(data.getMaxFanLiangByLevelIndex(level)));
    EXPECT_THAT(data.getCurrentKaiXinDu(), upTo(data.getMaxKaiXinDuByLevelIndex(level)));
    EXPECT_THAT(data.getCurrentTiLi(), upTo(data.getMaxTiLiByLevelIndex(level)));
    for (const KVT_foodInfo& food : data.getFoodsArray())
        EXPECT_GE(store().getInt(savekey::foodCount(food.getFoodId())), 0);
    // A room, the hub, a game and its pause screen.
    EXPECT_LE(director().getSceneCount(), 4);
}

/// The parameter is the player's level; 0 is a new player.
using MonkeyAtLevel = MonkeyTest;

TEST_P(MonkeyAtLevel, BreaksNothingAndIsNeverShutIn) {
    if (const int level = GetParam(); level > 0) {
        seedPlayer(level, oneOf({0, 300, 5000}));
        const int threshold = KVT_levelInfo::getLevelInfoArry().at(level - 1).getLevelUpJingYan();
        store().setInt(savekey::kJingYan, std::max(0, threshold - oneOf({1, 60, threshold})));
    }
    setFrame(oneOf<Size>({{640, 1136}, {640, 960}, {768, 1024}, {1080, 2400}}));
    launch();

    const int frames = setting("MONKEY_FRAMES", 6000);
    while (monkey_.frames() < frames && !HasFailure()) {
        shake(std::min(oneOf({500, 2000, 8000}), frames - monkey_.frames()), expectASoundState);
        expectAWayOut();
    }
    EXPECT_GE(monkey_.screens().size(), 6u) << "the monkey got nowhere";
}

INSTANTIATE_TEST_SUITE_P(Whole, MonkeyAtLevel, testing::Values(0, 1, 3, 6, 12, 18, 22, 26, 29, 30));

const Value kOddValues[] = {INT_MIN, -1, 0, kLastLevel + 1, INT_MAX, -1e30f, 2.5f, INFINITY, NAN, true};
constexpr int kOddValueCount = std::size(kOddValues);

std::vector<std::string> allSaveKeys() {
    using namespace savekey;
    std::vector<std::string> keys{kLevel,
                                  kJingYan,
                                  kCoins,
                                  kMiniGameCoins,
                                  kPlayLevel,
                                  kLevelHeadIn,
                                  kFanLiang,
                                  kKaiXinDu,
                                  kTiLi,
                                  kFanLiangTime,
                                  kKaiXinDuTime,
                                  kTiLiTime,
                                  kTiLiRefillOwed,
                                  kFanLiangResetOwed,
                                  kMiniGameCoinsOwed,
                                  "GAME_TIP_FINISH_STEP",
                                  "Key_Tip_Dining",
                                  "UDK_RESUME_APP_NUM",
                                  "UDK_HAS_3190M_SHORTCUT",
                                  "My_Gems"};
    keys.insert(keys.end(), std::begin(kBestScoreKeys), std::end(kBestScoreKeys));
    for (const ToolLock& lock : toolLockTable) keys.emplace_back(lock.unlockKey);
    for (const KVT_foodInfo& food : KVT_foodInfo::getFoodInfoArry()) {
        keys.push_back(foodCount(food.getFoodId()));
        keys.push_back(foodUnlocked(food.getFoodId()));
    }
    return keys;
}

/// The first cases put one odd value under every key. The others mix odd values into a sound save, where
/// they reach the code that a wholly odd one never gets to.
using MonkeyWithOddSave = MonkeyTest;

TEST_P(MonkeyWithOddSave, ShowsEveryScreenAndCanLeaveIt) {
    seedPlayer(oneOf({1, 5, 17, 29}));
    for (const std::string& key : allSaveKeys()) {
        if (GetParam() < kOddValueCount) {
            store().set(key, kOddValues[GetParam()]);
        } else if (randomUnsigned() % 3 == 0) {
            store().set(key, kOddValues[randomUnsigned() % kOddValueCount]);
        }
    }
    store().setBool(savekey::kMiniGameCoinsOwed, oneOf({false, true}));
    launch();
    shake(300, [] {});
    expectAWayOut();

    for (const auto createScreen : {createCareRoomScene, createDiningRoomScene, createBedroomScene}) {
        store().setInt(savekey::kPlayLevel, std::clamp(store().getInt(savekey::kLevel), 1, kLastLevel));
        open(createScreen);
        shake(500, [] {});
        expectAWayOut();
    }
    open(createDiningRoomScene);
    director().pushScene(createFoodShopScene());
    shake(300, [] {});
    expectAWayOut();

    open(createCareRoomScene);
    director().pushScene(createMiniGameHubScene());
    globle_GameId = 1 + GetParam() % 9;
    director().pushScene(createMiniGameScene(globle_GameId));
    shake(1000, [] {});
    expectAWayOut();
}

INSTANTIATE_TEST_SUITE_P(Whole, MonkeyWithOddSave, testing::Range(0, 2 * kOddValueCount));

}  // namespace
