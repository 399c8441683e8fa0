/*
 * Feeds the princess by dragging food from the middle plate to her mouth and checks food counts,
 * experience, the fullness meter and the row of plates. Food counts go into the store before the
 * scene opens; gestures then run against it, and table() reads the visible result back as a list
 * from left to right. Meals take time, so helpers step until she is at rest before anything is
 * compared. Some tests interrupt that wait on purpose, with a second food, an arrow or a shop
 * visit.
 */
#include "core/DisplayAge.h"
#include "core/SaveKeys.h"
#include "kit/Screens.h"
#include "scenes/dining/KVT_DiningScene.h"
#include "tests/support/PlayTest.h"
#include "ui/UI_EnergyNotEnoughDialog.h"
#include "ui/UI_LevelUpDialog.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kMilk = 11, kApple = 21, kCarrot = 31, kCookie = 51;
constexpr Vec2 kPlate{320, 270};
constexpr char kPrevious[] = "ui_zbtn.png";
constexpr char kNext[] = "ui_ybtn.png";

class DiningRoom : public PlayTest {
protected:
    void enter(int level, std::initializer_list<std::pair<int, int>> owned) {
        seedPlayer(level);
        // The scene reads what the player owns when it is opened, so the counts have to be stored
        // first.
        for (const auto& [foodId, count] : owned) store().setInt(savekey::foodCount(foodId), count);
        open(createDiningRoomScene);
    }

    KVT_Princess* princess() const { return find<KVT_Princess>(); }
    // Null once the last food is used up, as the empty plate has nothing to drag.
    Node* draggable() const { return find<RVTouchableSprite>(); }
    int count(int foodId) const { return gameData().getFoodNumByfoodIndex(foodId); }

    /// The food floats 100 points above the finger.
    void dragToHerMouth() {
        // The bone's position is relative to her skeleton, so it is converted to the screen before
        // use.
        const Vec2 mouth = princess()->convertToWorldSpace(princess()->findBone("head")->worldPosition());
        // With her mouth at a height of 600 the finger must stop at 500 for the food to reach it.
        drag(kPlate, mouth - Vec2{0, 100}, 5);
    }

    void waitUntilSheIsDone() {
        // The fixed wait comes first because polling alone would succeed at once if she were still
        // at rest. It also covers refusals, where she may never leave that state.
        stepSeconds(3.2);
        ASSERT_TRUE(stepUntil([&] { return princess()->getCurrentState() == "normal"; }));
    }

    void feed() {
        dragToHerMouth();
        waitUntilSheIsDone();
    }

    void slide(const char* arrow) {
        tap(arrow);
        // Lets the plates come to a stop, as table() expects the visible one exactly in the
        // middle.
        stepSeconds(0.25);
    }

    void visitShop(std::initializer_list<int> bought) {
        tap("kvt_ui_icon_4.png");
        // Buys without touching the shop's own controls: the food is added while the shop is on
        // top, and the way back lets the dining room pick it up. The order of the list is the
        // order of buying.
        for (const int foodId : bought) gameData().addOneFoodByfoodIndex(foodId);
        tap("ui_left_1.png");
    }

    /// What stands on the table within the window, left to right: arrows, and each plate's food.
    std::vector<std::string> table() const {
        std::vector<std::string> seen;
        if (shows(kPrevious)) seen.push_back("<");
        for (const Node* plate : findAll(FoodPlate::kPicture)) {
            // Neighbouring plates wait outside the window. One at x = 730 is 410 away from the
            // middle and is left out.
            if (std::abs(plate->getPositionX() - kPlate.x) > 400) continue;
            EXPECT_EQ(plate->getPosition(), kPlate);
            // A plate carries its food's id as its tag; the one without a tag is the empty plate.
            const bool empty = plate->getTag() == Node::kNoTag;
            seen.push_back(empty ? "empty"
                                 : gameData().getFoodInfoByfoodIndex(plate->getTag())->getFoodName());
        }
        if (shows(kNext)) seen.push_back(">");
        return seen;
    }
};

class DiningRoomAtAge : public DiningRoom, public testing::WithParamInterface<int> {};

TEST_P(DiningRoomAtAge, SheDrinksAndEatsAndEachMealIsCreditedOnce) {
    // Using up the only milk brings the apple to the middle without an arrow, so both meals start
    // from the same plate. One of the two apples is left, which is the "1" checked at the end.
    enter(GetParam(), {{kMilk, 1}, {kApple, 2}});

    for (const auto& [foodId, state] : {std::pair{kMilk, "drink"}, {kApple, "eat"}}) {
        const KVT_foodInfo& food = *gameData().getFoodInfoByfoodIndex(foodId);
        const int owned = count(foodId);
        const int experience = gameData().getCurrentJingYan();
        const float meter = gameData().getCurrentFanLiang();

        dragToHerMouth();
        EXPECT_EQ(princess()->getCurrentState(), state);
        waitUntilSheIsDone();

        EXPECT_EQ(count(foodId), owned - 1);
        EXPECT_EQ(gameData().getCurrentJingYan(),
                  experience + food.getSuppleFanLiang() + food.getSuppleKaiXinDu());
        EXPECT_NEAR(gameData().getCurrentFanLiang(), meter + food.getSuppleFanLiang(), 1);
        EXPECT_EQ(draggable()->getPosition(), kPlate);
        EXPECT_EQ(draggable()->getOpacity(), 0);
    }
    EXPECT_THAT(texts(), Contains("1"));
}

INSTANTIATE_TEST_SUITE_P(Every, DiningRoomAtAge, testing::ValuesIn(kDisplayAges),
                         testing::PrintToStringParamName());

TEST_F(DiningRoom, AFoodLetGoElsewhereReturnsAndHoldsTheArrowsMeanwhile) {
    enter(6, {{kMilk, 1}, {kApple, 1}});
    drag(kPlate, {580, 150});
    // The arrow is tapped while the food is still on its way back, so the row must not move.
    slide(kNext);

    EXPECT_THAT(table(), ElementsAre("Milk", ">"));
    EXPECT_EQ(draggable()->getPosition(), kPlate);
    EXPECT_EQ(count(kMilk), 1);
}

TEST_F(DiningRoom, SheTakesNothingWhileSheChews) {
    enter(6, {{kApple, 3}});
    dragToHerMouth();
    // The count drops while she is still eating. Dragging the next apple from that moment on hits
    // the middle of a meal, which the state check after it confirms.
    ASSERT_TRUE(stepUntil([&] { return count(kApple) == 2; }));
    dragToHerMouth();
    ASSERT_EQ(princess()->getCurrentState(), "eat");
    waitUntilSheIsDone();
    EXPECT_EQ(count(kApple), 2);
}

TEST_F(DiningRoom, FeedingStaysPossibleWhenSheIgnoresAFood) {
    enter(6, {{kApple, 3}});
    // Asleep, she does not react to food. It is used up all the same, 3 to 2 to 1, and the next
    // one can still be dragged.
    princess()->changeStateWithCondition("cond_light_off");
    for (const int left : {2, 1}) {
        dragToHerMouth();
        ASSERT_NE(princess()->getCurrentState(), "eat");
        stepSeconds(1);
        EXPECT_EQ(count(kApple), left);
    }
}

TEST_F(DiningRoom, NearlyFullSheRefusesUntilAPotionEmptiesTheMeter) {
    enter(6, {{kApple, 3}});
    const auto maximum = static_cast<float>(gameData().getMaxFanLiangByLevelIndex(6));
    // Just below the point of refusal: the first apple is accepted and fills her past it, the
    // second is turned down and not deducted.
    gameData().setCurrentFanLiang(maximum * 0.979f);
    feed();
    ASSERT_EQ(count(kApple), 2);

    feed();
    EXPECT_EQ(count(kApple), 2);
    EXPECT_TRUE(shows("kvt_ui_wz_1.png"));

    tap("kvt_ui_get_1.png");
    stepSeconds(1);
    EXPECT_EQ(gameData().getCurrentCoins(), 200);
    // The meter is back at zero, so the same apple is accepted now.
    EXPECT_EQ(gameData().getCurrentFanLiang(), 0);
    feed();
    EXPECT_EQ(count(kApple), 1);
}

TEST_F(DiningRoom, WithoutEnergySheRefuses) {
    enter(6, {{kApple, 1}});
    gameData().setCurrentTiLi(0);
    feed();
    EXPECT_TRUE(find<UI_EnergyNotEnoughDialog>());
    EXPECT_EQ(count(kApple), 1);
    EXPECT_EQ(draggable()->getPosition(), kPlate);
}

TEST_F(DiningRoom, AMealThatCompletesTheLevelOpensTheLevelUpDialog) {
    enter(6, {{kCarrot, 1}});
    // One point is missing, so any food that gives experience completes the level.
    gameData().setCurrentJingYan(gameData().getLevelUpJingYanByLevelIndex(6) - 1);
    feed();
    EXPECT_EQ(gameData().getCurrentLevel(), 7);
    EXPECT_TRUE(find<UI_LevelUpDialog>());
}

TEST_F(DiningRoom, UsedUpPlatesMakeWayForTheNextThenThePreviousThenTheEmptyOne) {
    enter(12, {{kMilk, 1}, {kApple, 1}, {kCarrot, 1}});
    // Starting in the middle gives both neighbours a turn. The used-up apple is replaced by the
    // carrot on its right, the carrot by the milk on its left as nothing follows, and the milk by
    // the empty plate.
    slide(kNext);
    EXPECT_THAT(table(), ElementsAre("<", "Apple", ">"));
    feed();
    EXPECT_THAT(table(), ElementsAre("<", "Carrot"));
    feed();
    EXPECT_THAT(table(), ElementsAre("Milk"));
    feed();
    EXPECT_THAT(table(), ElementsAre("empty"));
    EXPECT_THAT(gameData().getCurrentFoodsArry(), IsEmpty());
    EXPECT_FALSE(draggable());

    tap("cf_tool_gwc_1.png");
    // The shop is pushed on top and the dining room stays beneath it, so two scenes are on the
    // stack.
    EXPECT_EQ(director().getSceneCount(), 2);
}

TEST_F(DiningRoom, BoughtKindsJoinTheRowOnTheRightInTheOrderBought) {
    enter(6, {});
    visitShop({kCookie, kApple});
    EXPECT_THAT(table(), ElementsAre("Cookie", ">"));
    slide(kNext);

    // Milk is new and joins at the right end. The apple is already in the row, so only its count
    // rises to 2, and it stays in the middle.
    visitShop({kMilk, kApple});
    EXPECT_THAT(table(), ElementsAre("<", "Apple", ">"));
    EXPECT_THAT(texts(), Contains("2"));
    slide(kNext);
    EXPECT_THAT(table(), ElementsAre("<", "Milk"));
    slide(kPrevious);
    feed();
    EXPECT_EQ(count(kApple), 1);
}

TEST_F(DiningRoom, AShopVisitInTheMiddleOfADrinkOnlyPausesIt) {
    enter(6, {{kMilk, 2}, {kApple, 1}});
    dragToHerMouth();
    stepSeconds(1);
    visitShop({kCookie});
    // Cookie and apple are owned but no arrow shows, because the row is held until the drink is
    // finished.
    EXPECT_THAT(table(), ElementsAre("Milk"));
    EXPECT_TRUE(shows("cf_tool_drinks_1_2.png"));

    waitUntilSheIsDone();
    EXPECT_THAT(table(), ElementsAre("Milk", ">"));
    // The interrupted milk is deducted once, 2 to 1.
    EXPECT_EQ(count(kMilk), 1);
}

TEST_F(DiningRoom, OnlyTheSecondVisitShowsTheFingerAndADragRemovesIt) {
    enter(6, {{kApple, 1}});
    EXPECT_FALSE(shows("ui_finger.png"));
    open(createDiningRoomScene);
    EXPECT_TRUE(shows("ui_finger.png"));
    // A touch on the plate is enough to remove the finger, and it stays away on the next visit.
    tap(kPlate);
    EXPECT_FALSE(shows("ui_finger.png"));
    open(createDiningRoomScene);
    EXPECT_FALSE(shows("ui_finger.png"));
}

}  // namespace
