/*
 * Lays the player's foods out on the desk as a row of plates, with the plate at centerIndex_ in
 * the middle and two arrows that slide the row. updateFoods is the hub: it matches plates_ to the
 * food list, places the plates and brings the arrows back. An arrow tap, or an emptied plate with
 * others left, starts slideRow, whose timer enables the arrows and runs updateFoods again.
 * addArrows has to run before the first updateFoods, which shows or hides both arrows.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "scenes/dining/KVT_DiningScene.h"

using namespace engine;

void KVT_DiningScene::addArrows() {
    const auto arrow = [this](std::string_view picture, int tag) {
        auto* item = ImageMenuItem::create(
            picture, picture, [this](MenuItem* pressed) { menuNextOrUpFoodItemCallback(pressed); });
        item->setTag(tag);
        return item;
    };
    prevFoodItem_ = arrow("ui_zbtn.png", 200);
    nextFoodItem_ = arrow("ui_ybtn.png", 201);

    auto* menu = deskLayer_->addChild(Menu::create({prevFoodItem_, nextFoodItem_}));
    menu->setPosition(placeSetting());
    menu->alignItemsHorizontally(220);
}

void KVT_DiningScene::updateFoods() {
    const auto& foods = gameData().getCurrentFoodsArry();
    if (foods.empty()) {
        showEmptyPlate();
        return;
    }
    if (emptyPlate_) emptyPlate_->setVisible(false);

    // Newly bought kinds come last in the list, so the plates that exist keep their places.
    int fromCenter = -centerIndex_;
    for (const KVT_HavefoodInfo& food : foods) {
        FoodPlate* plate = isContainsFoodSprite(food.getFoodId());
        if (!plate) {
            plate = plates_.emplace_back(deskLayer_->addChild(FoodPlate::create(food, menuFoodItemCallback)));
        }
        plate->initFoodsNumber(food.getFoodNum());
        // With centerIndex_ 1 and three foods, fromCenter runs -1, 0, 1: one plate a step left of
        // the place setting, one on it, one a step right.
        plate->setPosition(placeSetting() + Vec2{static_cast<float>(fromCenter) * plateStep(*plate), 0});
        if (fromCenter++ == 0) currentFoodId_ = food.getFoodId();
    }

    // Back from the shop in the middle of a meal: its end rebuilds the row again.
    if (isOverHead_) return;
    updateArrows();
    initMoveFood();
}

void KVT_DiningScene::showEmptyPlate() {
    if (!emptyPlate_) {
        emptyPlate_ = addSprite(deskLayer_, FoodPlate::kPicture, placeSetting());
        addButton(emptyPlate_, "cf_tool_gwc_1.png", "cf_tool_gwc_2.png",
                  emptyPlate_->getContentSize().center(), [this] { menuPurchaseFoodsItemCallback(); });
    }
    emptyPlate_->setVisible(true);
    removeMoveFood();
    hideArrows();
}

FoodPlate* KVT_DiningScene::isContainsFoodSprite(int foodId) const {
    const auto found = std::ranges::find(plates_, foodId, &FoodPlate::getTag);
    return found == plates_.end() ? nullptr : found->get();
}

void KVT_DiningScene::updateArrows() {
    prevFoodItem_->setVisible(centerIndex_ > 0);
    // With three plates and centerIndex_ 2 the test is 3 < 3, so the next arrow hides.
    nextFoodItem_->setVisible(centerIndex_ + 1 < std::ssize(plates_));
}

void KVT_DiningScene::hideArrows() {
    prevFoodItem_->setVisible(false);
    nextFoodItem_->setVisible(false);
}

void KVT_DiningScene::menuNextOrUpFoodItemCallback(const MenuItem* arrow) {
    // A second tap during a glide would move centerIndex_ again while the plates are still on
    // their way.
    if (!foodNaviEnabled_) return;
    playButtonSound();
    removeMoveFood();

    const int towards = arrow == nextFoodItem_ ? 1 : -1;
    slideRow(towards);
    // The index changes at once, and updateFoods places the plates by it when the glide ends.
    centerIndex_ += towards;
    hideArrows();
}

void KVT_DiningScene::slideRow(int towards) {
    foodNaviEnabled_ = false;
    for (FoodPlate* plate : plates_) {
        plate->runAction(moveBy(kGlideSeconds, {static_cast<float>(-towards) * plateStep(*plate), 0}));
    }
    timers().scheduleOnce("slide", kGlideSeconds, [this] { changeFoodNaviMenuStatus(); });
}

void KVT_DiningScene::changeFoodNaviMenuStatus() {
    foodNaviEnabled_ = true;
    updateFoods();
}

void KVT_DiningScene::updatePlatesAfterMeal(int foodId) {
    if (gameData().getFoodNumByfoodIndex(foodId) > 0) {
        changeFoodNaviMenuStatus();
        return;
    }

    FoodPlate* emptied = isContainsFoodSprite(foodId);
    emptied->removeAllChildren();
    if (plates_.size() == 1) {
        // A plate left in plates_ would be found by its tag when the same food is bought again.
        plates_.clear();
        delPlateFromDesk(emptied);
        updateFoods();
        return;
    }

    // The next plate inherits the emptied one's index; only the last has to fall back on the previous.
    const bool wasLast = emptied == plates_.back();
    // Three plates with the last one emptied: the row slides right and centerIndex_ goes from 2 to
    // 1. With the first one emptied it slides left, and the erase gives the next plate index 0, so
    // centerIndex_ stays.
    slideRow(wasLast ? -1 : 1);
    if (wasLast) --centerIndex_;
    // The erase comes after slideRow, so the emptied plate glides along, and before updateArrows,
    // which counts what is left.
    std::erase(plates_, emptied);
    emptied->runAction(sequence(wait(kGlideSeconds), call([this, emptied] { delPlateFromDesk(emptied); })));
    updateArrows();
}

void KVT_DiningScene::menuPurchaseFoodsItemCallback() {
    playButtonSound();
    director().pushScene(createFoodShopScene());
}

void KVT_DiningScene::onCloseBuyFoodsLayer() {
    logLine("====Food ======= %zu", gameData().getCurrentFoodsArry().size());
    princess_->changeStateWithCondition("cond_start_animation");
    updateFoods();
}
