/*
 * Moves the three meters by elapsed wall-clock time instead of by ticks, so time spent outside the
 * game counts too. Each meter has a stored value and a stored time of its last update; catchUp
 * applies a rate to the seconds between and stores both again. The getters only read the store, so
 * whoever needs present values must call an update first. Play, meals, refills and resets change
 * the values and leave the times alone. The forecast for the reminders uses the same rates.
 */
#include <algorithm>
#include <cstdint>

#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "core/Notifications.h"
#include "core/SaveKeys.h"
#include "core/Saving.h"
#include "engine/base/Clock.h"
#include "engine/base/Narrow.h"
#include "engine/base/Notifications.h"

using namespace engine;

namespace {

// Compared with <=, so that a trace left by float arithmetic still counts as empty.
constexpr double kEmptyMeter = 0.00001;
constexpr double kAwakeTiringPercent = 0.2;
constexpr double kEnergyPerPlayPoint = 0.2;
constexpr int kToyPlayPoints = 20;

/// The points a second that make up a percentage of the maximum a minute.
double pointsPerSecond(int maximum, double percentPerMinute = 1) {
    // The 0.01 turns the percentage into a share and the 60 turns minutes into seconds. A maximum
    // of 600 at 1 % gives 0.1 points a second, so a full meter lasts 6000 seconds.
    return maximum * percentPerMinute * 0.01 / 60.0;
}

int secondsToCover(float points, double rate) {
    // A level outside the table has a maximum of 0 and so a rate of 0, which must not become a
    // divisor.
    if (rate <= 0) return 0;
    // The 0.5 rounds to the nearest second: 20 points at 0.3 a second take 66.7 seconds, which
    // gives 67.
    return narrowToInt(static_cast<double>(points / static_cast<float>(rate)) + 0.5);
}

int now() {
    return static_cast<int>(wallClockSeconds());
}

// An unchanged value returns early and spares the store a write. Otherwise the value is held
// between 0 and the maximum.
void saveMeter(const char* key, float points, int maximum) {
    if (points == store().getFloat(key)) return;
    saveValue(key, points >= 0 ? std::min(points, static_cast<float>(maximum)) : 0.0f);
}

/// Moves a meter at `rate` points a second for the time since its last update. Does nothing, and returns
/// false, when that update lies in the future.
bool catchUp(const char* key, const char* timeKey, int maximum, double rate) {
    // Read once, so that the seconds counted and the time stored agree and no second is lost
    // between two readings.
    const int time = now();
    // Subtracted in 64 bits, because the difference of two ints may not fit in an int. A stored
    // time of 0 would count as a very long gap, so startMeterClocks has to come first.
    const std::int64_t seconds = std::int64_t{time} - store().getInt(timeKey);
    if (seconds < 0) return false;
    // With 80 points, a rate of -0.1 and 300 seconds gone, 30 points are taken and 50 are stored.
    saveMeter(key, store().getFloat(key) + static_cast<float>(seconds * rate), maximum);
    saveValue(timeKey, time);
    return true;
}

}  // namespace

float GameDataService::getCurrentFanLiang() const {
    return store().getFloat(savekey::kFanLiang);
}

float GameDataService::getCurrentKaiXinDu() const {
    return store().getFloat(savekey::kKaiXinDu);
}

float GameDataService::getCurrentTiLi() const {
    return store().getFloat(savekey::kTiLi);
}

void GameDataService::setCurrentFanLiang(float points) {
    saveMeter(savekey::kFanLiang, points, currentLevelInfo().getMaxFanLiang());
}

void GameDataService::setCurrentKaiXinDu(float points) {
    saveMeter(savekey::kKaiXinDu, points, currentLevelInfo().getMaxKaiXinDu());
}

void GameDataService::setCurrentTiLi(float points) {
    saveMeter(savekey::kTiLi, points, currentLevelInfo().getMaxTiLi());
}

bool GameDataService::ifFanLiangNotEnough() const {
    return getCurrentFanLiang() <= kEmptyMeter;
}

bool GameDataService::ifKainXinDuNotEnough() const {
    return getCurrentKaiXinDu() <= kEmptyMeter;
}

bool GameDataService::ifTiLiNotEnough() const {
    return getCurrentTiLi() <= kEmptyMeter;
}

void GameDataService::startMeterClocks() {
    const int time = now();
    // Only the times are written; the meters keep their values.
    for (const char* key : {savekey::kFanLiangTime, savekey::kKaiXinDuTime, savekey::kTiLiTime}) {
        saveValue(key, time);
    }
}

bool GameDataService::isStartTimer() const {
    // One time can speak for all three, since startMeterClocks sets them together.
    return store().getInt(savekey::kFanLiangTime) != 0;
}

void GameDataService::updateFanLiang() {
    const int maximum = currentLevelInfo().getMaxFanLiang();
    // The rate grows with the maximum, so a full meter lasts 100 minutes at every level.
    catchUp(savekey::kFanLiang, savekey::kFanLiangTime, maximum, -pointsPerSecond(maximum));
}

void GameDataService::updateKaiXinDu() {
    const int maximum = currentLevelInfo().getMaxKaiXinDu();
    catchUp(savekey::kKaiXinDu, savekey::kKaiXinDuTime, maximum, -pointsPerSecond(maximum));
}

void GameDataService::updateTiLi(bool) {
    const int maximum = currentLevelInfo().getMaxTiLi();
    // The present sleep state is applied to the whole gap since the last update. A full meter
    // lasts 500 minutes awake, and an empty one fills in 100 minutes of sleep.
    const double rate = sleeping_ ? pointsPerSecond(maximum) : -pointsPerSecond(maximum, kAwakeTiringPercent);
    if (!catchUp(savekey::kTiLi, savekey::kTiLiTime, maximum, rate)) saveValue(savekey::kTiLiTime, now());
}

void GameDataService::updateMeters() {
    updateFanLiang();
    updateKaiXinDu();
    updateTiLi();
}

void GameDataService::wakeHerUp() {
    // Must come before the flag is cleared, or the time she slept would be charged at the awake
    // rate.
    updateTiLi(true);
    sleeping_ = false;
}

std::map<std::string, int> GameDataService::getNotificationTime() {
    // The delays count from now, so the meters have to be current before they are read.
    updateMeters();

    const KVT_levelInfo level = currentLevelInfo();
    const int maxEnergy = level.getMaxTiLi();
    const float energy = getCurrentTiLi();
    // With a maximum of 600 and 150 points left, she is rested after 450 / 0.1 = 4500 seconds of
    // sleep, or tired after 150 / 0.02 = 7500 seconds awake.
    const int untilRested = secondsToCover(maxEnergy - energy, pointsPerSecond(maxEnergy));
    const int untilTired = secondsToCover(energy, pointsPerSecond(maxEnergy, kAwakeTiringPercent));
    return {
        {"HungryZeroSeconds", secondsToCover(getCurrentFanLiang(), pointsPerSecond(level.getMaxFanLiang()))},
        {"UpsetZeroSeconds", secondsToCover(getCurrentKaiXinDu(), pointsPerSecond(level.getMaxKaiXinDu()))},
        {"EnergyZeroSeconds", sleeping_ ? 0 : untilTired},
        {"EnergyFullSeconds", sleeping_ ? untilRested : 0},
    };
}

void GameDataService::addKainXinDu(int points) {
    const int playLevel = gameShared().getCurrentPlayLevel();
    // Returns before anything changes, so replaying an older level costs no energy either.
    if (playLevel == 0 || playLevel != getCurrentLevel()) return;
    setCurrentKaiXinDu(static_cast<float>(points) + getCurrentKaiXinDu());
    setCurrentTiLi(static_cast<float>(getCurrentTiLi() - points * kEnergyPerPlayPoint));
    // Comes last because it posts a notification inside the call; a listener then finds both
    // meters already changed.
    addJingYan(points);
}

void GameDataService::addKaiXinDuByPlayToy() {
    // Gives 20 happiness and 20 experience for 4 energy.
    addKainXinDu(kToyPlayPoints);
}

void GameDataService::addFanLiangKaiXinDuByEatFood(int foodId) {
    const KVT_foodInfo* food = getFoodInfoByfoodIndex(foodId);
    if (!food) return;
    // At the level being reached, a food with 10 happiness and 30 food value gives 10 happiness,
    // 30 food and 40 experience in all, and costs 2 energy.
    addKainXinDu(food->getSuppleKaiXinDu());
    setCurrentFanLiang(static_cast<float>(food->getSuppleFanLiang()) + getCurrentFanLiang());
    addJingYan(food->getSuppleFanLiang());
}

void GameDataService::fillTiliFullByTiLiYaoPian() {
    // Saved before the notification. If the game ends during the animation, settleDebts still
    // finds the debt, and a listener that delivers at once does not have its cleared flag set
    // again.
    saveValue(savekey::kTiLiRefillOwed, true);
    postNotification(notification::kFillFullTiLi);
}

void GameDataService::resetFanLiang() {
    saveValue(savekey::kFanLiangResetOwed, true);
    postNotification(notification::kResetFanLiang);
}

void GameDataService::deliverTiLiRefill() {
    saveValue(savekey::kTiLiRefillOwed, false);
    // Fills to the maximum of the level held at delivery, which may be higher than when the refill
    // was asked for.
    setCurrentTiLi(static_cast<float>(currentLevelInfo().getMaxTiLi()));
}

void GameDataService::deliverFanLiangReset() {
    saveValue(savekey::kFanLiangResetOwed, false);
    // The update time stays as it was; the next update subtracts from 0, and the clamp in
    // saveMeter holds the meter there.
    setCurrentFanLiang(0);
}
