/*
 * Takes the price and level from a food's catalogue entry and keeps only its id. On purchase the
 * food is stored as unlocked before the delegate is told, so the delegate can already rely on it.
 */
#include "ui/UI_UnlockFoodDialog.h"

#include "core/GameDataService.h"

UI_UnlockFoodDialog* UI_UnlockFoodDialog::create(int foodId) {
    const KVT_foodInfo* food = gameData().getFoodInfoByfoodIndex(foodId);
    return food ? engine::makeAndInit<UI_UnlockFoodDialog>(*food) : nullptr;
}

UI_UnlockFoodDialog::UI_UnlockFoodDialog(const KVT_foodInfo& food)
    : UnlockDialog(food.getUnLockNowNeedCoins(), food.getUnLockLevel()), foodId_(food.getFoodId()) {}

void UI_UnlockFoodDialog::purchase() {
    gameData().setFoodUnlockByCoins(foodId_, true);
    if (delegate_) delegate_->onFoodPurchaseSucceeded(foodId_);
}
