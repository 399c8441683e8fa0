/*
 * Starts the whole game in a test and checks what start-up, leaving and returning do to the save
 * and which native calls they send. State goes into the save before launch(), because the launch
 * reads and settles it. The recorded events pile up until takeEvents() empties them, so an exact
 * count covers everything since that call.
 */
#include "core/DesignSize.h"
#include "core/GameDataService.h"
#include "core/Notifications.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LifeCycle = PlayTest;

// The smaller of the two scales against 640 by 960 decides. For 1080 by 1920 they are 1.6875 and
// 2, and dividing by 1.6875 gives 640 by 1137.78; for 768 by 1024 the height decides and the width
// grows to 720.
TEST(DesignSize, GrowsToTheShapeOfTheFrame) {
    const std::pair<Size, Size> cases[] = {
        {{1080, 1920}, {640, 1137.7778f}},
        {{768, 1024}, {720, 960}},
        {{640, 960}, {640, 960}},
        {{480, 800}, {640, 1066.6666f}},
    };
    for (const auto& [frame, design] : cases) EXPECT_EQ(designSizeForFrame(frame), design) << frame.width;
}

TEST_F(LifeCycle, ANewPlayerStartsWithMusicCoinsAndSixDrinks) {
    setFrame({768, 1024});
    launch();
    EXPECT_EQ(windowSize(), (Size{720, 960}));
    EXPECT_EQ(kMiniGameSizeDevice, windowSize());
    EXPECT_EQ(gameData().getCurrentCoins(), 500);
    EXPECT_EQ(gameData().getFoodNumByfoodIndex(11), 3);
    EXPECT_EQ(gameData().getFoodNumByfoodIndex(12), 3);
    EXPECT_THAT(eventNames(EventKind::Music), Contains("game.mp3"));
    EXPECT_EQ(eventNames(EventKind::Java).front(), "loadAD");
    EXPECT_THAT(eventNames(EventKind::Java), Contains("cancelIssuedNotification").Times(28));
    stepSeconds(1.5);  // Preloading finds any effect that is missing.
}

TEST_F(LifeCycle, StartUpWithdrawsOldRemindersAfterTheMusicAndBeforeTheTitle) {
    launch();
    // The title hides the banner when it is built.
    const std::vector<std::string> milestones = {"loadAD", "game.mp3", "cancelLocalNotification", "showAD"};
    std::vector<std::string> heard;
    for (const Event& event : takeEvents()) {
        const bool milestone = std::ranges::find(milestones, event.name) != milestones.end();
        // Only the first time each milestone is heard counts, since the reminders are withdrawn in
        // many calls of the same name.
        if (milestone && std::ranges::find(heard, event.name) == heard.end()) heard.push_back(event.name);
    }
    EXPECT_EQ(heard, milestones);
}

TEST_F(LifeCycle, TheGiftNeverLowersTheBalance) {
    store().setInt("My_Coins", 3500);
    launch();
    EXPECT_EQ(gameData().getCurrentCoins(), 3500);
}

// Running meter clocks, not an empty purse, mark a player who gets no gift.
TEST_F(LifeCycle, ThereIsNoGiftOnceTheMeterClocksRun) {
    gameData().startMeterClocks();
    launch();
    EXPECT_EQ(gameData().getCurrentCoins(), 0);
    EXPECT_THAT(gameData().getCurrentFoodsArry(), IsEmpty());
}

// The 210 unsettled coins cost 210 / 5 = 42 energy and are added to the 40 coins and to the
// experience.
TEST_F(LifeCycle, WhatWasStillOwedWhenTheGameEndedIsGivenOnceAtTheNextStart) {
    seedPlayer(1, 40);
    gameData().fillTiliFullByTiLiYaoPian();
    gameData().resetFanLiang();
    gameData().setCurrentMiniGameGetCoins(210);
    launch();
    EXPECT_EQ(gameData().getCurrentTiLi(), gameData().getMaxTiLiByLevelIndex(1) - 210 / 5);
    EXPECT_EQ(gameData().getCurrentFanLiang(), 0);
    EXPECT_EQ(gameData().getCurrentCoins(), 250);
    EXPECT_EQ(gameData().getCurrentJingYan(), 210);

    // Food is raised above 0 so that a second reset would show when the debts are settled again.
    gameData().setCurrentFanLiang(30);
    gameData().settleDebts();
    EXPECT_EQ(gameData().getCurrentTiLi(), gameData().getMaxTiLiByLevelIndex(1) - 210 / 5);
    EXPECT_EQ(gameData().getCurrentFanLiang(), 30);
    EXPECT_EQ(gameData().getCurrentCoins(), 250);
}

TEST_F(LifeCycle, RemindersLastForTheAbsenceAndALongOneCountsAsAnOffer) {
    seedPlayer(1);
    launch();
    int refreshes = 0;
    Observers observers;
    observers.observe(notification::kRefreshData, [&] { ++refreshes; });

    takeEvents();
    // A return with no leaving before it must do nothing, or four refreshes would be counted
    // below.
    foreground();
    EXPECT_THAT(takeEvents(), IsEmpty());

    std::vector<int> offers;
    // The count of offers reads 1 after 45 seconds, still 1 after the clock went back by 100, and
    // 2 after 46.
    for (const int absence : {45, -100, 46}) {
        background();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_THAT(eventNames(EventKind::Java), Contains("setLocalNotification").Times(21));
        shiftClock(absence);
        foreground();
        EXPECT_TRUE(director().isAnimating());
        EXPECT_THAT(eventNames(EventKind::Java), Contains("cancelLocalNotification").Times(28));
        offers.push_back(store().getInt("UDK_RESUME_APP_NUM"));
        takeEvents();
    }
    EXPECT_EQ(refreshes, 3);
    EXPECT_THAT(offers, ElementsAre(1, 1, 2));
}

}  // namespace
