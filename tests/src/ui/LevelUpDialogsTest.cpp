/*
 * Checks the two ways of announcing a new level: a dialog that waits for a button and a banner
 * that passes by itself. The fixture is the delegate of both, and its callbacks record what is on
 * the screen at that moment, so the tests also cover the order of reporting and closing.
 */
#include "core/DisplayAge.h"
#include "tests/src/ui/TestRoom.h"
#include "ui/DialogFrame.h"
#include "ui/ToolLockTable.h"
#include "ui/UI_LevelUpDialog.h"
#include "ui/UI_SimpleLevelUpDialog.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kOk = "ui_tcba_5.png";

class LevelUp : public TestRoom, public RVLevelUpDialogDelegate, public RVSimpleLevelUpDialogDelegate {
protected:
    void SetUp() override {
        seedPlayer(1);
        openRoom();
    }

    template <class Dialog>
    void reach(int level) {
        // Set before create(), which is given no level.
        data.setCurrentLevel(level);
        Dialog* dialog = Dialog::create();
        dialog->setLevelUpDialogDelegate(this);
        openDialog(dialog, kDialogZ);
        takeEvents();
    }

    // The dialog has to report while its button is still visible; the banner below has to be gone
    // first.
    void upLevelSuccess() override { calls.push_back(shows(kOk) ? "confirmed" : "confirmed too late"); }
    void upSimpleLevelSuccess() override {
        calls.push_back(shows("ui_update_1.png") ? "too early" : "banner gone");
    }
};

TEST_F(LevelUp, EveryLevelShowsAllThatItFreesAndUnlocksItsToolsAtOnce) {
    for (int level = 2; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        reach<UI_LevelUpDialog>(level);
        for (const KVT_foodInfo& food : data.getFoodsArray()) {
            EXPECT_EQ(shows(food.getToolIconImgName()), food.getUnLockLevel() == level);
        }
        for (const ToolLock& tool : toolLockTable) {
            EXPECT_EQ(shows(tool.icon), tool.unlockLevel == level);
            // Checked before the button is tapped, so the unlocking cannot depend on the
            // confirmation.
            EXPECT_EQ(tool.isUnlocked(), tool.unlockLevel <= level);
        }
        EXPECT_EQ(texts().back(), std::to_string(level));
        tap(kOk);
        EXPECT_THAT(takeCalls(), ElementsAre("confirmed"));
    }
}

TEST_F(LevelUp, WhatWasBoughtEarlyIsNoNews) {
    store().setBool("unlock_daqi", true);
    data.setFoodUnlockByCoins(13, true);
    reach<UI_LevelUpDialog>(2);
    // The middle of the 640 wide window: the one remaining icon is centred, with no gap for what
    // was bought early.
    EXPECT_EQ(centerOf(find("zg_xzl_powder_1.png")).x, 320);
    EXPECT_FALSE(shows("zg_xzl_balloon.png"));
    tap(kOk);

    data.setFoodUnlockByCoins(22, true);
    reach<UI_LevelUpDialog>(3);
    EXPECT_TRUE(shows("kvt_ui_tckt_1.png"));
}

TEST_F(LevelUp, AnAdvertisementFollowsUnlessThePlayerIsQuicker) {
    reach<UI_LevelUpDialog>(2);
    tap(kOk);
    stepSeconds(1);
    EXPECT_THAT(eventNames(EventKind::Java), IsEmpty());

    reach<UI_LevelUpDialog>(3);
    stepSeconds(1);
    EXPECT_THAT(eventNames(EventKind::Java), ElementsAre("showADInterstritial"));
}

TEST_F(LevelUp, TheBannerPassesThroughBlockingTapsAndUnlocksNothing) {
    reach<UI_SimpleLevelUpDialog>(10);
    stepSeconds(0.4);
    EXPECT_EQ(centerOf(find("ui_update_1.png")), windowSize().center());
    EXPECT_TRUE(shows("ui_sz_1.png") && shows("ui_sz_0.png"));
    tap(kBesideAnyPanel);
    // About 2.2 seconds in, the banner has neither reported nor let the tap through; a tenth of a
    // second later it has done both.
    stepSeconds(1.8);
    EXPECT_THAT(calls, IsEmpty());

    stepSeconds(0.1);
    tap(kBesideAnyPanel);
    EXPECT_THAT(calls, ElementsAre("banner gone", "floor"));
    EXPECT_FALSE(findToolLock(303)->isUnlocked());
}

}  // namespace
