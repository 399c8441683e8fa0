// CI runs a short share of this. For a long run, or another one:
//
//     MONKEY_FRAMES=100000 MONKEY_SEED=7 scripts/test --sanitize -R Monkey --verbose
#include "tests/whole/Monkey.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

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

// A variable that is set but holds no number makes `stoi` throw, so a typing error stops the run
// instead of passing for the default.
int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

// Joins a monkey to the launched game and gives its tests two steps: `shake` runs it for a number
// of frames with a check after each act, and `expectAWayOut` demands that the title can be reached
// from wherever it ended up.
class MonkeyTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // The game's own generator gets the monkey's seed, since a run repeats only if both do.
    // Members are set before this body runs, so `seed_` is ready.
    MonkeyTest() { seedRandom(seed_); }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        // Draws from the game's generator, not from the monkey's dice. The list must not be empty.
        return choices.begin()[randomUnsigned() % choices.size()];
    }

    void shake(int frames, const std::function<void()>& check) {
        // Counts frames, not acts: some acts take none, and the last one may run past the end. The
        // first failure stops it, so the state that caused it stays as it was.
        for (const int end = monkey_.frames() + frames; monkey_.frames() < end && !HasFailure();) {
            monkey_.act();
            check();
            for (const Event& event : takeEvents()) {
                // Cuts off the 7 characters of "start: ", so "start: x" is kept as "x".
                if (event.name.starts_with("start: ")) princessStates_.insert(event.name.substr(7));
            }
        }
    }

    void expectAWayOut() {
        // After a failure the search is skipped, as it would say nothing new.
        if (HasFailure() || monkey_.findTheWayOut()) return;
        const std::string picture = format("%sstuck-%u.png", testing::TempDir().c_str(), seed_);
        shot(picture);
        ADD_FAILURE() << "this screen cannot be left: " << picture;
    }

    void TearDown() override {
        PlayTest::TearDown();
        std::printf("%d frames\n", monkey_.frames());
        for (const auto& [screen, frames] : monkey_.screens()) {
            std::printf("%8d %s\n", frames, screen.c_str());
        }
        for (const std::string& state : princessStates_) std::printf("princess: %s\n", state.c_str());
    }

    // Parameters stay below 100, so runs with different `MONKEY_SEED` never share a seed: seed 1
    // at level 12 gives 112, seed 2 gives 212. It must be declared before `monkey_`, which is
    // built from it.
    const std::uint32_t seed_ = 100 * setting("MONKEY_SEED", 1) + GetParam();
    Monkey monkey_{*this, seed_};
    std::set<std::string> princessStates_;
};

void expectASoundState() {
    const GameDataService& data = gameData();
    const int level = data.getCurrentLevel();
    // A meter that is not a number fails as well, because it is neither at least 0 nor at most the
    // maximum.
    const auto upTo = [](int most) { return testing::AllOf(testing::Ge(0), testing::Le(most)); };

    // This one asserts, because the maxima below are looked up by level.
    ASSERT_TRUE(level >= 1 && level <= kLastLevel) << level;
    EXPECT_GE(data.getCurrentCoins(), 0);
    EXPECT_GE(data.getCurrentJingYan(), 0);
    EXPECT_THAT(data.getCurrentFanLiang(), upTo(data.getMaxFanLiangByLevelIndex(level)));
    EXPECT_THAT(data.getCurrentKaiXinDu(), upTo(data.getMaxKaiXinDuByLevelIndex(level)));
    EXPECT_THAT(data.getCurrentTiLi(), upTo(data.getMaxTiLiByLevelIndex(level)));
    for (const KVT_foodInfo& food : data.getFoodsArray()) {
        EXPECT_GE(store().getInt(savekey::foodCount(food.getFoodId())), 0);
    }
    // A room, the hub, a game and its pause screen.
    EXPECT_LE(director().getSceneCount(), 4);
}

/// The parameter is the player's level; 0 is a new player.
class MonkeyAtLevel : public MonkeyTest {
protected:
    /// Left to itself, a monkey soon has a tired princess and no food, and hardly ever ends a level.
    void restock() {
        GameDataService& data = gameData();
        const int level = data.getCurrentLevel();
        // Leaves her 1, 60 or 9999 points short of the next level, but never below 0. If a level
        // needs 500, she starts from 499, 440 or 0.
        data.storeJingYanRemainder(
            std::max(0, data.getLevelUpJingYanByLevelIndex(level) - oneOf({1, 60, 9999})));
        // One time in three she is nearly out of `TiLi`, so that the refusals get their turn too.
        data.setCurrentTiLi(oneOf({1.0f, 9999.0f, 9999.0f}));
        const std::vector<KVT_foodInfo>& foods = data.getFoodsArray();
        for (int units = 0; units < 3; ++units) {
            data.addOneFoodByfoodIndex(foods[randomUnsigned() % foods.size()].getFoodId());
        }
    }
};

TEST_P(MonkeyAtLevel, BreaksNothingAndIsNeverShutIn) {
    // For parameter 0 nothing is seeded, and the game starts on an empty save.
    if (GetParam() > 0) seedPlayer(GetParam(), oneOf({0, 300, 5000}));
    setFrame(oneOf<Size>({{640, 1136}, {640, 960}, {768, 1024}, {1080, 2400}}));
    launch();

    const int frames = setting("MONKEY_FRAMES", 6000);
    // The frames spent on finding the way out count as well, so rounds go on only until the total
    // is reached.
    while (monkey_.frames() < frames && !HasFailure()) {
        if (gameData().isStartTimer()) restock();
        // The round is cut to what is left: with 1000 frames to go, a draw of 8000 becomes 1000.
        shake(std::min(oneOf({500, 2000, 8000}), frames - monkey_.frames()), expectASoundState);
        expectAWayOut();
    }
    // Guards against a run that passes only because it stayed on a few screens.
    EXPECT_GE(monkey_.screens().size(), 6u) << "the monkey got nowhere";
}

INSTANTIATE_TEST_SUITE_P(Whole, MonkeyAtLevel, testing::Values(0, 1, 3, 6, 12, 18, 22, 26, 29, 30));

// Limits of the type, neighbours of the valid range, and values that are not finite. The types are
// mixed on purpose, so a key that is read as an integer also meets floats and a boolean.
const Value kOddValues[] = {INT_MIN, -1, 0, kLastLevel + 1, INT_MAX, -1e30f, 2.5f, INFINITY, NAN, true};

/// The keys that the rooms and the map go by.
constexpr const char* kMainKeys[] = {savekey::kLevel,         savekey::kJingYan,     savekey::kCoins,
                                     savekey::kMiniGameCoins, savekey::kLevelHeadIn, savekey::kFanLiang,
                                     savekey::kKaiXinDu,      savekey::kTiLi,        savekey::kFanLiangTime,
                                     savekey::kKaiXinDuTime,  savekey::kTiLiTime,    "GAME_TIP_FINISH_STEP",
                                     "Key_Tip_Dining",        "UDK_RESUME_APP_NUM"};

std::vector<std::string> allSaveKeys() {
    std::vector<std::string> keys{savekey::kPlayLevel, savekey::kTiLiRefillOwed, savekey::kFanLiangResetOwed,
                                  "UDK_HAS_3190M_SHORTCUT", "My_Gems"};
    keys.insert(keys.end(), std::begin(kMainKeys), std::end(kMainKeys));
    keys.insert(keys.end(), std::begin(kBestScoreKeys), std::end(kBestScoreKeys));
    for (const ToolLock& lock : toolLockTable) keys.emplace_back(lock.unlockKey);
    for (const KVT_foodInfo& food : KVT_foodInfo::getFoodInfoArry()) {
        // Two keys for each food in the catalogue, so new foods are covered without a change here.
        keys.push_back(savekey::foodCount(food.getFoodId()));
        keys.push_back(savekey::foodUnlocked(food.getFoodId()));
    }
    return keys;
}

/// The parameter picks the odd value.
class MonkeyWithOddSave : public MonkeyTest {
protected:
    Value oddValue() const { return kOddValues[GetParam()]; }

    void shakeAndLeave(int frames) {
        // No check of the state, because the values were made unsound here. The game has only to
        // keep running and to let the player out.
        shake(frames, [] {});
        expectAWayOut();
    }

    /// At the newest level, as from the map. The tutorial always begins in the care room.
    void enter(Scene* (*createRoom)()) {
        // The level key may hold the odd value itself, so it is clamped before it becomes the
        // level to play.
        store().setInt(savekey::kPlayLevel, std::clamp(store().getInt(savekey::kLevel), 1, kLastLevel));
        open(store().getInt("GAME_TIP_FINISH_STEP") > 0 ? createRoom : createCareRoomScene);
    }
};

TEST_P(MonkeyWithOddSave, UnderEveryKey) {
    for (const std::string& key : allSaveKeys()) store().set(key, oddValue());
    // Set after the loop and always true, whatever the odd value is.
    store().setBool(savekey::kMiniGameCoinsOwed, true);
    launch();
    shakeAndLeave(500);

    enter(createDiningRoomScene);
    // The shop lies on top of the room, so the way out leads back through a room that reads the
    // same odd save.
    director().pushScene(createFoodShopScene());
    shakeAndLeave(300);

    enter(createCareRoomScene);
    director().pushScene(createMiniGameHubScene());
    // The ten parameters cover games 1 to 9, and the last wraps round to 1. The global is set
    // before the scene is created, as it would be on the way through the hub.
    globle_GameId = 1 + GetParam() % 9;
    director().pushScene(createMiniGameScene(globle_GameId));
    shakeAndLeave(1000);
}

// In a save that is otherwise sound, an odd value reaches code that a wholly odd save never gets to.
TEST_P(MonkeyWithOddSave, UnderOneKey) {
    launch();
    for (const char* key : kMainKeys) {
        SCOPED_TRACE(key);
        for (const auto createRoom : {createCareRoomScene, createDiningRoomScene, createBedroomScene}) {
            // The player is seeded anew in each of the 42 rounds, 14 keys in three rooms. The odd
            // value is written last, so that neither the seeding nor the reset of `kJingYan`
            // replaces it.
            seedPlayer(oneOf({1, 5, 17, 29}));
            store().setInt(savekey::kJingYan, 0);
            store().set(key, oddValue());
            enter(createRoom);
            shakeAndLeave(60);
        }
    }
}

// The range follows the array, so a value added to `kOddValues` gets its tests by itself.
INSTANTIATE_TEST_SUITE_P(Whole, MonkeyWithOddSave, testing::Range<int>(0, std::size(kOddValues)));

}  // namespace
