
/*
 * Takes a food from the plate to her mouth and settles the meal. A drag shows the hidden copy, and
 * its moves are tested against her head; a hit goes to offerFood, which sends the food back for
 * want of energy, offers a potion when she is nearly full, or calls feed. A drink then passes
 * through startDrinking, while other foods go straight on to finishMeal. The flags behind
 * isBusyWithFood keep a second food from being offered in the meantime.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "kit/WZUtilities.h"
#include "scenes/dining/DiningPlaces.h"
#include "scenes/dining/KVT_DiningScene.h"

using namespace engine;

namespace {

constexpr int kDrinkType = 1;
constexpr int kLastFoodType = 5;

// These drinks have a second picture, opened and tipped.
constexpr int kFirstTippedDrink = 11;
constexpr int kLastTippedDrink = 14;

bool isMealState(std::string_view state) {
    return state == "eat" || state == "drink";
}

}  // namespace

void KVT_DiningScene::initMoveFood() {
    const KVT_HavefoodInfo* food = gameData().getOwnedFood(currentFoodId_);
    if (!food) return;

    if (moveFood_) {
        moveFood_->setPicture(food->getToolIconImgName());
    } else {
        moveFood_ = deskLayer_->addChild(RVTouchableSprite::create(food->getToolIconImgName()), 10000);
        moveFood_->setDelegate(this);
        moveFood_->setPosition(placeSetting());
    }
    // The tag holds the type, by which feed tells a drink from a food; the id stays in
    // currentFoodId_.
    moveFood_->setTag(food->getFoodType());
    moveFood_->setTouchEnabled(true);
    // Invisible but still open to touch, so that a drag can start on what looks like the food on
    // the plate.
    moveFood_->setOpacity(0);
}

void KVT_DiningScene::removeMoveFood() {
    if (moveFood_) moveFood_->removeFromParent();
    moveFood_ = nullptr;
}

void KVT_DiningScene::didStartMovingSprite(RVTouchableSprite* sprite) {
    // A drag that begins while she is busy stays unlifted and hidden, yet its later moves can
    // still reach her head once she is done.
    if (isBusyWithFood() || sprite != moveFood_) return;
    moveFood_->setOpacity(255);
    // Lifted, so that the finger does not hide it.
    moveFood_->setPositionY(moveFood_->getPositionY() + 100);

    if (fingerTip_) fingerTip_->removeFromParent();
    fingerTip_ = nullptr;
}

void KVT_DiningScene::didMoveSprite(RVTouchableSprite* sprite) {
    if (isBusyWithFood() || sprite != moveFood_) return;
    const Rect head = getSlotBoxRectByParentNode(diningSeatOfAge(displayAge_).headSlot, deskLayer_);
    if (head.contains(moveFood_->getPosition())) offerFood();
}

void KVT_DiningScene::didEndMovingSprite(RVTouchableSprite*) {
    foodNaviEnabled_ = false;
    sendFoodBack();
}

void KVT_DiningScene::offerFood() {
    // Set before anything else, so that further moves of the same drag do not offer the food
    // again.
    isOverHead_ = true;
    if (WZUtilities::doWithTiLiNotEnough()) {
        sendFoodBack();
    } else if (isNearlyFull(gameData().getCurrentFanLiang(),
                            gameData().getMaxFanLiangByLevelIndex(gameData().getCurrentLevel()))) {
        isOverHead_ = false;
        foodNaviEnabled_ = false;
        sendFoodBack();
        offerPotion(true);
    } else {
        feed();
    }
}

void KVT_DiningScene::feed() {
    moveFood_->setTouchEnabled(false);
    // A drag that began while she was still chewing has not shown the food yet.
    moveFood_->setOpacity(255);
    hideArrows();

    const float height = moveFood_->getHeight();
    if (moveFood_->getTag() == kDrinkType) {
        const Vec2 point = mouthPoint() + drinkingOffset(currentFoodId_, displayAge_, height);
        moveFood_->runAction(sequence(moveTo(kGlideSeconds, point), call([this] { startDrinking(); })));
    } else {
        const Vec2 point = mouthPoint() + eatingOffset(height);
        moveFood_->runAction(
            sequence(moveTo(kGlideSeconds, point), wait(0.5f), call([this] { finishMeal(); })));
    }

    // If she ignores the condition, no end of her meal will ever be reported, so none is waited for.
    checkPrincessAnin(getDiningFoodType(currentFoodId_));
    isEating_ = isMealState(princess_->getCurrentState());
}

Vec2 KVT_DiningScene::mouthPoint() const {
    const Bone* mouth = princess_->findBone("head");
    // Without the bone, the offset is taken from where the food is now.
    if (!mouth) return moveFood_->getPosition();
    return deskLayer_->convertToNodeSpace(princess_->convertToWorldSpace(mouth->worldPosition()));
}

void KVT_DiningScene::startDrinking() {
    if (currentFoodId_ >= kFirstTippedDrink && currentFoodId_ <= kLastTippedDrink) {
        // Food 13 gets picture 13 - 11 + 1 = 3.
        moveFood_->setPicture(format("cf_tool_drinks_%d_2.png", currentFoodId_ - kFirstTippedDrink + 1));
    }
    const Vec2 offScreen{winSize_.width * 1.1f, moveFood_->getPositionY() - 100};
    moveFood_->runAction(
        sequence(wait(2.5f), moveTo(kGlideSeconds, offScreen), call([this] { finishMeal(); })));
}

void KVT_DiningScene::finishMeal() {
    // The jump is not seen, because foodMoveBackDesk hides the copy in the same step. That call
    // also turns touch on, which foodDining then takes back, so their order matters.
    moveFood_->setPosition(placeSetting());
    foodMoveBackDesk();
    foodDining();
}

void KVT_DiningScene::sendFoodBack() {
    moveFood_->setTouchEnabled(false);
    moveFood_->runAction(
        sequence(moveTo(kGlideSeconds, placeSetting()), call([this] { foodMoveBackDesk(); })));
}

void KVT_DiningScene::foodMoveBackDesk() {
    isOverHead_ = false;
    foodNaviEnabled_ = true;
    moveFood_->setOpacity(0);
    moveFood_->setTouchEnabled(true);
}

void KVT_DiningScene::foodDining() {
    // Kept in a local, so that all the steps below concern the food just eaten, whatever becomes
    // of currentFoodId_ when the plates are updated.
    const int foodId = currentFoodId_;
    isDining_ = true;
    moveFood_->setTouchEnabled(false);

    IncreaseStrength();
    // A replay uses up the food but adds nothing to her meters.
    if (!gameData().isReplayingOlderLevel()) gameData().addFanLiangKaiXinDuByEatFood(foodId);
    gameData().deduceOneFoodByfoodIndex(foodId);
    updatePlatesAfterMeal(foodId);
    isDining_ = false;
}

void KVT_DiningScene::IncreaseStrength() {
    flyToken(deskLayer_, {"ui_tbt_1.png", "ui_tbt_3.png"}, 380, topBar_->getFanLiangItemWorldPoint());
}

int KVT_DiningScene::getDiningFoodType(int foodId) {
    const KVT_HavefoodInfo* food = gameData().getOwnedFood(foodId);
    return food ? food->getFoodType() : 0;
}

void KVT_DiningScene::checkPrincessAnin(int foodType) {
    // This also catches the 0 that getDiningFoodType gives for a food that is not owned; she is
    // then sent no condition.
    if (foodType < kDrinkType || foodType > kLastFoodType) return;
    princess_->changeStateWithCondition(foodType == kDrinkType ? "cond_get_drink" : "cond_get_food");
}

void KVT_DiningScene::toolActionEnd(const std::string& state) {
    if (isMealState(state)) isEating_ = false;
}
