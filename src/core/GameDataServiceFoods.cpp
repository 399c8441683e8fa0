/*
 * Looks foods up in the catalogue and keeps the player's stock in step with the store. The owned
 * list is a cache: it is built from the stored counts at first use, and from then on each purchase
 * or meal changes list and store together. The catalogue must be set before that first use,
 * because stored counts of foods it lacks are left out.
 */
#include <algorithm>
#include <iterator>

#include "core/GameDataService.h"
#include "core/SaveKeys.h"
#include "core/Saving.h"

using namespace engine;

namespace {

// A count of 0 is written too; without it the next rebuild would bring back the last stored count.
void saveCount(KVT_HavefoodInfo& owned, int count) {
    owned.setFoodNum(count);
    saveValue(savekey::foodCount(owned.getFoodId()), count);
}

}  // namespace

// The pointer leads into the catalogue itself, so it is good only until setFoodsArray replaces
// that.
const KVT_foodInfo* GameDataService::getFoodInfoByfoodIndex(int foodId) const {
    if (foods_.empty()) return nullptr;
    const auto found = std::ranges::find(foods_, foodId, &KVT_foodInfo::getFoodId);
    return found != foods_.end() ? &*found : &foods_.back();
}

int GameDataService::countFoodsOfType(int typeId) const {
    return static_cast<int>(std::ranges::count(foods_, typeId, &KVT_foodInfo::getTypeId));
}

void GameDataService::initCurrentFood() {
    ownedFoods_.emplace();
    for (const KVT_foodInfo& food : foods_) {
        const int count = store().getInt(savekey::foodCount(food.getFoodId()));
        if (count > 0) {
            ownedFoods_->emplace_back(KVT_HavefoodInfo::createWithFoodInfo(&food)).setFoodNum(count);
        }
    }
}

std::vector<KVT_HavefoodInfo>& GameDataService::ownedFoods() {
    if (!ownedFoods_) initCurrentFood();
    return *ownedFoods_;
}

// Going through ownedFoods() fills the cache first if need be. The iterator goes bad once the list
// grows or shrinks.
std::vector<KVT_HavefoodInfo>::iterator GameDataService::findOwnedFood(int foodId) {
    return std::ranges::find(ownedFoods(), foodId, &KVT_HavefoodInfo::getFoodId);
}

const KVT_HavefoodInfo* GameDataService::getOwnedFood(int foodId) {
    const auto owned = findOwnedFood(foodId);
    return owned != ownedFoods().end() ? &*owned : nullptr;
}

int GameDataService::getFoodNumByfoodIndex(int foodId) {
    const KVT_HavefoodInfo* owned = getOwnedFood(foodId);
    return owned ? owned->getFoodNum() : 0;
}

void GameDataService::addOneFoodByfoodIndex(int foodId) {
    const KVT_foodInfo* food = getFoodInfoByfoodIndex(foodId);
    if (!food) return;
    // Searches by the id of the food that was found, not by the argument: an unknown id stands for
    // the last food, and searching for it would add another entry at each purchase.
    auto owned = findOwnedFood(food->getFoodId());
    if (owned == ownedFoods().end()) {
        // The insertion may move the whole list, so the iterator is taken anew from its result.
        owned = ownedFoods().insert(owned, KVT_HavefoodInfo::createWithFoodInfo(food));
    }
    saveCount(*owned, saturatingSum(owned->getFoodNum(), 1));
}

void GameDataService::deduceOneFoodByfoodIndex(int foodId) {
    const auto owned = findOwnedFood(foodId);
    if (owned == ownedFoods().end()) return;
    // Saved before the erase, which ends the element's life. Eating the last one stores 0 and then
    // drops the entry.
    saveCount(*owned, owned->getFoodNum() - 1);
    if (owned->getFoodNum() == 0) ownedFoods().erase(owned);
}

bool GameDataService::getIfFoodUnlockByCoins(int foodId) const {
    return store().getBool(savekey::foodUnlocked(foodId));
}

void GameDataService::setFoodUnlockByCoins(int foodId, bool unlocked) {
    saveValue(savekey::foodUnlocked(foodId), unlocked);
}

std::vector<KVT_foodInfo> GameDataService::getNewUnlockFoodsArrayByLevel(int level) const {
    std::vector<KVT_foodInfo> unlocked;
    std::ranges::copy_if(foods_, std::back_inserter(unlocked), [&](const KVT_foodInfo& food) {
        return food.getUnLockLevel() == level && !getIfFoodUnlockByCoins(food.getFoodId());
    });
    return unlocked;
}
