#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/KVT_HavefoodInfo.h"
#include "core/KVT_foodInfo.h"
#include "core/KVT_levelInfo.h"
#include "engine/base/Immortal.h"

/// The player's game state: level, experience (JingYan), coins, foods, and the three meters food
/// (FanLiang), happiness (KaiXinDu) and energy (TiLi).
///
/// Everything but the tab and the sleep flag lives in the key-value store, and every change is flushed at
/// once. Notifications are posted inside the call that causes them. The "current level" is the newest one
/// reached; `GameSharedService` knows which one is being played.
class GameDataService {
public:
    enum tabType { tabTypeNone, tabTypeLookAfter, tabTypeDining, tabTypeSleep };

    static GameDataService* getGameInstance() { return &engine::immortal<GameDataService>(); }

    // Catalogues, set once at start-up.

    void setLevelsInfosArray(std::vector<KVT_levelInfo> levels) { levels_ = std::move(levels); }
    const std::vector<KVT_levelInfo>& getLevelsInfosArray() const { return levels_; }
    void setFoodsArray(std::vector<KVT_foodInfo> foods) { foods_ = std::move(foods); }
    const std::vector<KVT_foodInfo>& getFoodsArray() const { return foods_; }

    /// Levels count from 1. All four give 0 for a level outside the table.
    int getLevelUpJingYanByLevelIndex(int level) const { return levelInfo(level).getLevelUpJingYan(); }
    int getMaxFanLiangByLevelIndex(int level) const { return levelInfo(level).getMaxFanLiang(); }
    int getMaxKaiXinDuByLevelIndex(int level) const { return levelInfo(level).getMaxKaiXinDu(); }
    int getMaxTiLiByLevelIndex(int level) const { return levelInfo(level).getMaxTiLi(); }

    /// An unknown id gives the catalogue's last food; null only when the catalogue is empty.
    const KVT_foodInfo* getFoodInfoByfoodIndex(int foodId) const;
    int countFoodsOfType(int typeId) const;

    // Level and experience. It is the status bar that turns experience into levels.

    int getCurrentLevel() const;
    void setCurrentLevel(int level);
    /// True while a level below the current one is played, where nothing is earned.
    bool isReplayingOlderLevel() const;
    /// The display age of a level; 0 stands for the current level.
    int getCurrentDisplayLevel(int level) const;

    int getCurrentJingYan() const;
    /// Never stores less than 0. Posts `kJingYanChanged` unless `points` is what is stored.
    void setCurrentJingYan(int points);
    void addJingYan(int points);
    /// For a level-up: stores what is left over, without a notification.
    void storeJingYanRemainder(int points);

    // Meters. The setters hold them between 0 and the current level's maximum.

    float getCurrentFanLiang() const;
    float getCurrentKaiXinDu() const;
    float getCurrentTiLi() const;
    void setCurrentFanLiang(float points);
    void setCurrentKaiXinDu(float points);
    void setCurrentTiLi(float points);

    /// True when the meter is empty.
    bool ifFanLiangNotEnough() const;
    bool ifKainXinDuNotEnough() const;
    bool ifTiLiNotEnough() const;

    /// Makes the meters count wall-clock time from now on.
    void startMeterClocks();
    bool isStartTimer() const;

    /// Take 1 % of the maximum for each minute since the last update. After the clock was set back, they
    /// wait until it has caught up.
    void updateFanLiang();
    void updateKaiXinDu();
    /// Gives 1 % a minute while she sleeps, and takes 0.2 % while she is awake. After the clock was set
    /// back, it counts from the new time. The argument has no effect.
    void updateTiLi(bool fromButton = false);
    /// All three.
    void updateMeters();
    /// Ends her sleep. The time until now still counts as slept.
    void wakeHerUp();

    /// Updates the meters and says how long each will last: "HungryZeroSeconds", "UpsetZeroSeconds",
    /// "EnergyZeroSeconds" (0 while she sleeps) and "EnergyFullSeconds" (0 while she is awake).
    std::map<std::string, int> getNotificationTime();

    /// Points of play: as much happiness and experience, for a fifth as much energy. Counts only while the
    /// current level is the one being played.
    void addKainXinDu(int points);
    void addKaiXinDuByPlayToy();
    /// The food's happiness as points of play, and its food value to the meter and to experience.
    void addFanLiangKaiXinDuByEatFood(int foodId);

    /// These two record the change as owed and post `kFillFullTiLi` or `kResetFanLiang`. The status bar
    /// animates it and then delivers it.
    void fillTiliFullByTiLiYaoPian();
    void resetFanLiang();
    void deliverTiLiRefill();
    void deliverFanLiangReset();

    // Forgotten when the game ends.

    bool getIfSleepState() const { return sleeping_; }
    void setIfSleepState(bool sleeping) { sleeping_ = sleeping; }
    tabType getCurrentTab() const { return tab_; }
    void setCurrentTab(tabType tab) { tab_ = tab; }
    int getMyFoodCurrentIndex() const { return myFoodIndex_; }
    void setMyFoodCurrentIndex(int index) { myFoodIndex_ = index; }

    // Coins.

    int getCurrentCoins() const;
    /// Posts `kCoinsChanged` when the balance changes.
    void setCurrentCoins(int coins);
    /// Adds to the balance, which stays between 0 and the largest int.
    void addCoins(int coins);
    /// Whoever spends checks the balance first.
    void spendCoins(int price) { addCoins(-price); }

    /// The winnings of a mini-game that ended in a level-up, owed until the care room is back.
    int getCurrentMiniGameGetCoins() const;
    void setCurrentMiniGameGetCoins(int coins);
    /// Pays those winnings as coins and as points of play.
    void levelUpInMiniGameUpLoadData();

    /// Gives the refill, potion or winnings that were still owed when the game last ended. For start-up, once
    /// the catalogues are set and while the stored play level is still that of the last session.
    void settleDebts();

    // Foods.

    /// The foods with a count above 0: those owned at first use in catalogue order, then the others in the
    /// order they were bought. Buying and eating move the elements.
    const std::vector<KVT_HavefoodInfo>& getCurrentFoodsArry() { return ownedFoods(); }
    /// These two read the owned foods from the store again: now, and at their next use.
    void initCurrentFood();
    void cleanAllCustomers() { ownedFoods_.reset(); }

    /// Null for a food that is not owned; good until the next purchase or meal.
    const KVT_HavefoodInfo* getOwnedFood(int foodId);
    int getFoodNumByfoodIndex(int foodId);
    void addOneFoodByfoodIndex(int foodId);
    /// Does nothing for a food that is not owned.
    void deduceOneFoodByfoodIndex(int foodId);

    /// Whether the food was put on sale early, for coins.
    bool getIfFoodUnlockByCoins(int foodId) const;
    void setFoodUnlockByCoins(int foodId, bool unlocked);
    /// The foods that go on sale at the level and were not unlocked early.
    std::vector<KVT_foodInfo> getNewUnlockFoodsArrayByLevel(int level) const;

private:
    friend GameDataService& engine::immortal<GameDataService>();
    GameDataService() = default;

    KVT_levelInfo levelInfo(int level) const;
    KVT_levelInfo currentLevelInfo() const { return levelInfo(getCurrentLevel()); }
    std::vector<KVT_HavefoodInfo>& ownedFoods();
    std::vector<KVT_HavefoodInfo>::iterator findOwnedFood(int foodId);

    std::vector<KVT_levelInfo> levels_;
    std::vector<KVT_foodInfo> foods_;
    std::optional<std::vector<KVT_HavefoodInfo>> ownedFoods_;
    tabType tab_ = tabTypeNone;
    bool sleeping_ = false;
    int myFoodIndex_ = 0;
};

inline GameDataService& gameData() {
    return *GameDataService::getGameInstance();
}
