/*
 * Tests the status bar in a room: its meters, coins, experience and buttons. The helpers read a
 * meter from the children of its node, and values are written to the store before openRoom() or
 * changed through the data service while the bar is up. Several tests lay an empty scene over the
 * room to see what the bar does while covered, and others count single frames to pin down when a
 * change is stored and when taps work again.
 */
#include "core/Notifications.h"
#include "tests/src/ui/TestRoom.h"
#include "ui/UI_EnergyNotEnoughDialog.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StatusBar : public TestRoom {
protected:
    struct MeterLook {
        std::string label;
        Color background;
        bool warns;
        bool operator==(const MeterLook&) const = default;
    };

    static KVT_levelInfo firstLevel() { return KVT_levelInfo::getLevelInfoArry().front(); }

    // The icon must be on the screen, since its parent is used unchecked; a replayed older level
    // has no meters to ask.
    Node* meter(std::string_view icon) const { return find(icon)->getParent(); }
    bool isSelected(std::string_view icon) const { return meter(icon)->getChildByTag(20)->isVisible(); }
    MeterLook lookOf(std::string_view icon) const {
        // Depends on the order of the children: the background comes first and the label last.
        const std::vector<Node*> parts = meter(icon)->getChildren();
        return {static_cast<Label*>(parts.back())->getText(), parts.front()->getColor(),
                meter(icon)->getChildByTag(1000)->isVisible()};
    }
    float experiencePercent() const {
        return static_cast<ProgressBar*>(find("ui_nljdt_2.png"))->getPercentage();
    }

    void coverTheRoom() {
        // Pushed, not replaced, so that the room stays below and can return.
        director().pushScene(Scene::create());
        step();
    }
    void uncoverTheRoom() {
        director().popScene();
        step();
    }
};

TEST_F(StatusBar, ShowsEachMeterAndFollowsTheClock) {
    seedPlayer(1);
    store().setFloat("CURRENT_KAIXINDU", firstLevel().getMaxKaiXinDu());
    store().setFloat("CURRENT_FANLIANG", 0);
    store().setFloat("CURRENT_TILI", 0.999f * firstLevel().getMaxTiLi());
    openRoom();
    EXPECT_EQ(lookOf(kHappinessButton), (MeterLook{"100%", {249, 200, 200}, false}));
    EXPECT_EQ(lookOf(kFoodButton), (MeterLook{"0%", {249, 0, 0}, true}));
    // Fractions are cut off, not rounded: 99.9 percent reads 99%, and green and blue, twice the
    // percentage, become 199 instead of 199.8.
    EXPECT_EQ(lookOf(kEnergyButton), (MeterLook{"99%", {249, 199, 199}, false}));

    shiftClock(49.5 * 60);
    stepSeconds(1);
    EXPECT_EQ(lookOf(kHappinessButton), (MeterLook{"50%", {249, 100, 100}, false}));

    background();
    // The hour passes while the game is in the background, so the bar has to catch up on the
    // return.
    shiftClock(3600);
    foreground();
    EXPECT_TRUE(lookOf(kHappinessButton).warns);
}

TEST_F(StatusBar, UnderAPushedSceneItFollowsTheCoinsButRefreshesOnlyOnItsReturn) {
    seedPlayer(3, 0);
    openRoom();
    const auto* count = static_cast<Label*>(find<CoinPanel>()->getChildren()[1]);
    EXPECT_EQ(count->getText(), "0");
    EXPECT_EQ(count->getScaleX(), 1);

    coverTheRoom();
    refreshes = 0;
    data.setCurrentCoins(1234567);
    EXPECT_EQ(count->getText(), "1234567");
    // A short number keeps its scale of 1, while seven digits are shrunk to a width of about 103.
    EXPECT_NEAR(count->getBoundingBox().width, 230 * 0.4486f, 0.01f);
    stepSeconds(3);
    EXPECT_EQ(refreshes, 0);
    uncoverTheRoom();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(StatusBar, MeterButtonsChangeTheRoomAndAllButTheBedroomsWakeHer) {
    seedPlayer(3);
    openRoom();
    struct Case {
        std::string_view button;
        const char* call;
        int tab;
        bool asleep;
    };
    for (const Case& c : {Case{kFoodButton, "dining room", 2, false}, Case{kEnergyButton, "bedroom", 3, true},
                          Case{kHappinessButton, "care room", 1, false}}) {
        SCOPED_TRACE(c.call);
        // Set anew for each button, so that every case shows for itself whether the tap wakes her.
        data.setIfSleepState(true);
        tap(c.button);
        EXPECT_THAT(takeCalls(), ElementsAre(c.call));
        EXPECT_EQ(data.getCurrentTab(), c.tab);
        EXPECT_EQ(data.getIfSleepState(), c.asleep);
        EXPECT_TRUE(isSelected(c.button));
        // Exactly one mark, so the button chosen before has lost its own.
        EXPECT_EQ(findAll("ui_xztb_1.png").size(), 1u);
    }
}

TEST_F(StatusBar, WithoutEnergyOnlyTheBedroomOpens) {
    seedPlayer(3);
    store().setFloat("CURRENT_TILI", 0);
    openRoom();
    for (const auto button : {kHappinessButton, kFoodButton}) {
        tap(button);
        // Stops the test here, as the next tap needs the dialog's close button.
        ASSERT_TRUE(find<UI_EnergyNotEnoughDialog>());
        tap("kvt_ui_gbbtn_1.png");
    }
    tap(kEnergyButton);
    EXPECT_THAT(calls, ElementsAre("bedroom"));
}

TEST_F(StatusBar, AnOlderLevelHasABackButtonInPlaceOfMetersAndTutorial) {
    seedPlayer(5);
    store().setInt("LEVEL_CURRENT_PLAY", 2);
    // An unfinished tutorial, which would otherwise have reason to appear.
    store().setInt("GAME_TIP_FINISH_STEP", 0);
    openRoom();
    stepSeconds(2);
    EXPECT_FALSE(shows("ui_tb_1.png") || shows("ui_xsts_gk_11.png") || shows("kvt_ui_done_1.png"));
    EXPECT_EQ(centerOf(find<CoinPanel>()).x, 320);
    EXPECT_EQ(refreshes, 0);
    tap("map_any_3.png");
    EXPECT_TRUE(hasLeftTheRoom());
}

TEST_F(StatusBar, RaisesOneLevelForEachChangeOfExperienceAndKeepsTheRest) {
    seedPlayer(1);
    openRoom();
    const auto threshold = [this](int level) { return data.getLevelUpJingYanByLevelIndex(level); };
    data.setCurrentJingYan(threshold(1) - 1);
    EXPECT_THAT(calls, IsEmpty());
    // One point short of the threshold t fills the bar to 100 * (t - 1) / t percent.
    EXPECT_FLOAT_EQ(experiencePercent(), 100 - 100.0f / threshold(1));

    data.setCurrentJingYan(threshold(1));
    EXPECT_THAT(takeCalls(), ElementsAre("level 2"));
    EXPECT_EQ(data.getCurrentJingYan(), 0);
    EXPECT_THAT(texts(), Contains("2"));

    // Enough for two levels, but one change raises only one. What stays is threshold(3) +
    // threshold(4) / 2 - 1, so one more point brings level 4 and leaves its bar half full.
    data.setCurrentJingYan(threshold(2) + threshold(3) + threshold(4) / 2 - 1);
    EXPECT_THAT(takeCalls(), ElementsAre("level 3"));
    data.addJingYan(1);
    EXPECT_THAT(takeCalls(), ElementsAre("level 4"));
    EXPECT_EQ(experiencePercent(), 50);
}

TEST_F(StatusBar, ThirtyIsTheLastLevel) {
    seedPlayer(29);
    openRoom();
    data.setCurrentJingYan(data.getLevelUpJingYanByLevelIndex(29));
    // At level 30 further experience is kept as it is, raises nothing and leaves the bar at 100
    // percent.
    data.setCurrentJingYan(1000000);
    EXPECT_THAT(calls, ElementsAre("level 30"));
    EXPECT_EQ(data.getCurrentJingYan(), 1000000);
    EXPECT_EQ(experiencePercent(), 100);
}

TEST_F(StatusBar, MiniGameWinningsArePaidSoonAfterTheReturnAndNoTapGetsInBetween) {
    seedPlayer(1, 40);
    openRoom();
    coverTheRoom();
    data.setCurrentMiniGameGetCoins(210);
    postNotification(notification::kLevelUpInMiniGame);
    stepSeconds(1);
    uncoverTheRoom();

    // Alternates between the food button and the floor; neither may answer while the payment is
    // pending.
    for (int i = 0; i < 5; ++i) tap(i % 2 ? kBesideAnyPanel : centerOf(find(kFoodButton)));
    step();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(data.getCurrentCoins(), 40);
    // The payment falls on this very frame: 40 + 210 coins, together with the new level.
    step();
    EXPECT_THAT(takeCalls(), ElementsAre("level 2"));
    EXPECT_EQ(data.getCurrentCoins(), 250);
    tap(kBesideAnyPanel);
    EXPECT_THAT(calls, ElementsAre("floor"));
}

TEST_F(StatusBar, ARefillIsStoredWhenItsAnimationEndsAndNoTapGetsInBetween) {
    seedPlayer(1);
    openRoom();
    data.fillTiliFullByTiLiYaoPian();
    data.resetFanLiang();
    tap(kEnergyButton);
    // Fifteen frames in, both meters still hold the half they began with; the sixteenth stores
    // full energy and empty food.
    step(15);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(data.getCurrentTiLi(), firstLevel().getMaxTiLi() / 2.0f);
    EXPECT_EQ(data.getCurrentFanLiang(), firstLevel().getMaxFanLiang() / 2.0f);
    step();
    EXPECT_EQ(data.getCurrentTiLi(), firstLevel().getMaxTiLi());
    EXPECT_EQ(data.getCurrentFanLiang(), 0);
    tap(kEnergyButton);
    EXPECT_THAT(calls, ElementsAre("bedroom"));
}

TEST_F(StatusBar, ARefillSurvivesTheRoomBeingReplacedDuringItsAnimation) {
    seedPlayer(1);
    openRoom();
    data.fillTiliFullByTiLiYaoPian();
    data.resetFanLiang();
    // The new bar must show the final values at once, although the old one never finished its
    // animation.
    openRoom(GameDataService::tabTypeDining);
    EXPECT_EQ(lookOf(kEnergyButton).label, "100%");
    EXPECT_EQ(lookOf(kFoodButton).label, "0%");
}

}  // namespace
