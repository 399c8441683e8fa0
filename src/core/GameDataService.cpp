// Level, experience and coins. The meters and the foods have files of their own.
#include "core/GameDataService.h"

#include <algorithm>

#include "core/DisplayAge.h"
#include "core/GameSharedService.h"
#include "core/Notifications.h"
#include "core/SaveKeys.h"
#include "core/Saving.h"
#include "engine/base/Notifications.h"

using namespace engine;

// Levels count from 1 and the vector from 0, so level 3 reads levels_[2]. Any other level gets a
// default info, which spares callers a range check.
KVT_levelInfo GameDataService::levelInfo(int level) const {
    return level >= 1 && level <= std::ssize(levels_) ? levels_[level - 1] : KVT_levelInfo::create();
}

int GameDataService::getCurrentLevel() const {
    // A store without a level reads as 1, so a new player starts there with nothing written.
    return store().getInt(savekey::kLevel, 1);
}

void GameDataService::setCurrentLevel(int level) {
    if (level != getCurrentLevel()) saveValue(savekey::kLevel, level);
}

bool GameDataService::isReplayingOlderLevel() const {
    return gameShared().getCurrentPlayLevel() < getCurrentLevel();
}

int GameDataService::getCurrentDisplayLevel(int level) const {
    return displayAgeOfLevel(level == 0 ? getCurrentLevel() : level);
}

int GameDataService::getCurrentJingYan() const {
    return store().getInt(savekey::kJingYan);
}

void GameDataService::setCurrentJingYan(int points) {
    if (points == getCurrentJingYan()) return;
    saveValue(savekey::kJingYan, std::max(points, 0));
    // Posted after the save, so a listener that reads the experience gets the new value.
    postNotification(notification::kJingYanChanged);
}

void GameDataService::addJingYan(int points) {
    setCurrentJingYan(saturatingSum(getCurrentJingYan(), points));
}

void GameDataService::storeJingYanRemainder(int points) {
    saveValue(savekey::kJingYan, points);
}

int GameDataService::getCurrentCoins() const {
    return store().getInt(savekey::kCoins);
}

// The balance is stored as given: the floor at 0 lies in addCoins, not here.
void GameDataService::setCurrentCoins(int coins) {
    if (coins == getCurrentCoins()) return;
    saveValue(savekey::kCoins, coins);
    postNotification(notification::kCoinsChanged);
}

void GameDataService::addCoins(int coins) {
    // A very poor mini-game play pays less than nothing; it may empty the purse, not overdraw it.
    setCurrentCoins(std::max(0, saturatingSum(getCurrentCoins(), coins)));
}

int GameDataService::getCurrentMiniGameGetCoins() const {
    return store().getInt(savekey::kMiniGameCoins);
}

void GameDataService::setCurrentMiniGameGetCoins(int coins) {
    // The amount is saved before the flag. In the other order, a game that ended between the two
    // saves would later pay out an older amount.
    saveValue(savekey::kMiniGameCoins, coins);
    saveValue(savekey::kMiniGameCoinsOwed, true);
}

void GameDataService::levelUpInMiniGameUpLoadData() {
    const int winnings = getCurrentMiniGameGetCoins();
    // The flag is cleared before the payment, so winnings are not paid twice if the game ends
    // partway. The amount itself stays in the store; only the flag says whether it is owed.
    saveValue(savekey::kMiniGameCoinsOwed, false);
    addCoins(winnings);
    // Winnings of 50 also give 50 happiness and 50 experience and cost 10 energy, if the current
    // level is the one being played.
    addKainXinDu(winnings);
}

// Each delivery clears its own flag, so a second call finds nothing to do. The refill comes before
// the winnings because these cost energy, and a later refill would wipe out that cost.
void GameDataService::settleDebts() {
    if (store().getBool(savekey::kTiLiRefillOwed)) deliverTiLiRefill();
    if (store().getBool(savekey::kFanLiangResetOwed)) deliverFanLiangReset();
    if (store().getBool(savekey::kMiniGameCoinsOwed)) levelUpInMiniGameUpLoadData();
}
