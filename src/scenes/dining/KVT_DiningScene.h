#pragma once

#include <string>
#include <vector>

#include "engine/widgets/MenuItem.h"
#include "scenes/dining/FoodPlate.h"
#include "scenes/rooms/DayRoomScene.h"

/// The dining room. The foods that the player owns stand in a row of plates, of which only the middle one is
/// on screen; its food is dragged to her head to feed her.
///
/// What is dragged is a copy, `moveFood_`, which lies invisibly over the plate while it rests.
class KVT_DiningScene : public DayRoomScene, public UI_PurchasePotionDelegate {
public:
    /// Counts as a visit: the second one shows how to feed her.
    static engine::Scene* createScene();
    static KVT_DiningScene* create() { return engine::makeAndInit<KVT_DiningScene>(); }

    KVT_DiningScene() : DayRoomScene(GameDataService::tabTypeDining) {}
    bool init() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }

    void didStartMovingSprite(RVTouchableSprite* sprite) override;
    void didMoveSprite(RVTouchableSprite* sprite) override;
    void didEndMovingSprite(RVTouchableSprite* sprite) override;

    void onPurchasePotionSucceeded(bool fromDrag) override;

private:
    /// How long the row takes to move by one plate, and a food to travel to her mouth or back.
    static constexpr float kGlideSeconds = 0.2f;

    /// Where the middle plate stands and the draggable food rests.
    engine::Vec2 placeSetting() const { return {winSize_.width / 2, 270}; }

    // The room (KVT_DiningScene.cpp)

    void createLayers();
    void seatPrincess();
    void layTable();
    void addPotionAndFoodMenu();
    void countVisit();
    void showFingerTip();
    void menuPurchasePotionItemCallback() { offerPotion(false); }
    void offerPotion(bool fromDrag);

    // The row of plates (KVT_DiningScenePlates.cpp)

    void addArrows();
    /// Makes the row show the owned foods, and arms the draggable food for the middle plate.
    void updateFoods();
    void showEmptyPlate();
    /// A food is dragged; a tap on it does nothing.
    static void menuFoodItemCallback() {}
    FoodPlate* isContainsFoodSprite(int foodId) const;
    /// The distance between two plates, which puts the neighbours just off the screen.
    float plateStep(const engine::Node& plate) const { return winSize_.width / 2 + plate.getWidth() / 2; }
    void updateArrows();
    void hideArrows();
    void menuNextOrUpFoodItemCallback(const engine::MenuItem* arrow);
    /// Brings in the next plate (1) or the previous one (-1), then rebuilds. Leaves `centerIndex_` alone.
    void slideRow(int towards);
    void changeFoodNaviMenuStatus();
    void updatePlatesAfterMeal(int foodId);
    void delPlateFromDesk(FoodPlate* plate) { plate->removeFromParent(); }
    void menuPurchaseFoodsItemCallback();
    void onCloseBuyFoodsLayer();

    // Feeding (KVT_DiningSceneFeeding.cpp)

    void initMoveFood();
    void removeMoveFood();
    bool isBusyWithFood() const { return isOverHead_ || isEating_ || isDining_; }
    void offerFood();
    void feed();
    engine::Vec2 mouthPoint() const;
    void startDrinking();
    void finishMeal();
    void sendFoodBack();
    void foodMoveBackDesk();
    void foodDining();
    void IncreaseStrength();
    /// 0 for a food that is not owned.
    static int getDiningFoodType(int foodId);
    void checkPrincessAnin(int foodType);
    void toolActionEnd(const std::string& state) override;

    engine::Ref<engine::Layer> backgroundLayer_, adStripLayer_, buttonLayer_, deskLayer_, princessLayer_,
        overlayLayer_;

    /// One for each owned food, in the same order.
    std::vector<engine::Ref<FoodPlate>> plates_;
    engine::Ref<engine::Sprite> emptyPlate_;
    engine::Ref<engine::MenuItem> prevFoodItem_, nextFoodItem_;
    int centerIndex_ = 0;
    int currentFoodId_ = 0;
    /// False while the row slides or a food travels back to its plate.
    bool foodNaviEnabled_ = true;

    /// Null while no food is owned and while the arrows slide the row.
    engine::Ref<RVTouchableSprite> moveFood_;
    engine::Ref<engine::Sprite> fingerTip_;
    bool isOverHead_ = false;  ///< from reaching her head until the food rests again
    bool isEating_ = false;    ///< while she chews or drinks, which outlasts the food
    bool isDining_ = false;    ///< while a meal is being credited
};
