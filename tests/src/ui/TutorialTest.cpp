/*
 * Follows the tutorial through the care room, the dining room and the bedroom, and checks that
 * only the button it asks for responds. Most tests set the stored step and open the bare room; one
 * plays the whole way through the real scenes.
 */
#include "tests/src/ui/TestRoom.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kGotIt = "kvt_ui_done_1.png";

class Tutorial : public TestRoom {
protected:
    void seedStep(int step) {
        seedPlayer(1);
        // Written after seedPlayer(), so that seeding cannot replace it.
        store().setInt("GAME_TIP_FINISH_STEP", step);
    }

    /// Taps the room and every button of the bar; returns what the room heard.
    std::vector<std::string> tapEverything() {
        tap(kBesideAnyPanel);
        for (const auto button :
             {kPauseButton, kAddCoinsButton, kHappinessButton, kFoodButton, kEnergyButton}) {
            tap(button);
        }
        // The pause and coin buttons write nothing into calls, so an opened dialog is looked for
        // by its close button.
        EXPECT_FALSE(shows("ui_gban_1.png")) << "a dialog opened";
        return takeCalls();
    }
};

TEST_F(Tutorial, LeadsThroughTheThreeRoomsWithOneThingToPressAtATime) {
    seedStep(0);
    openRoom();
    EXPECT_THAT(tapEverything(), IsEmpty());
    tap(kGotIt);
    EXPECT_TRUE(shows("ui_finger.png"));
    // One entry out of six taps: only the button under instruction answers.
    EXPECT_THAT(tapEverything(), ElementsAre("dining room"));
    EXPECT_FALSE(shows("ui_finger.png"));

    // The bare room only records the request, so the test has to open the next room itself.
    openRoom(GameDataService::tabTypeDining);
    EXPECT_THAT(tapEverything(), IsEmpty());
    tap(kGotIt);
    EXPECT_THAT(tapEverything(), ElementsAre("bedroom"));

    openRoom(GameDataService::tabTypeSleep);
    for (const auto button : {kGotIt, kGotIt, std::string_view("kvt_ui_start_1.png")}) {
        EXPECT_THAT(tapEverything(), IsEmpty());
        tap(button);
    }
    EXPECT_TRUE(hasLeftTheRoom());
    EXPECT_EQ(store().getInt("GAME_TIP_FINISH_STEP"), 5);

    openRoom();
    tap(kBesideAnyPanel);
    EXPECT_THAT(calls, ElementsAre("floor"));
}

TEST_F(Tutorial, ANewPlayerGoesFromTheTitleThroughTheRealRoomsToTheCareRoom) {
    launch();
    stepSeconds(1);
    // Each button with the tab expected after it; the launch is not seeded, so the game starts
    // with a new player.
    const std::pair<std::string_view, GameDataService::tabType> presses[] = {
        {"kvt_ui_start_1.png", GameDataService::tabTypeNone},
        {"map_any_1.png", GameDataService::tabTypeLookAfter},
        {kGotIt, GameDataService::tabTypeLookAfter},
        {kFoodButton, GameDataService::tabTypeDining},
        {kGotIt, GameDataService::tabTypeDining},
        {kEnergyButton, GameDataService::tabTypeSleep},
        {kGotIt, GameDataService::tabTypeSleep},
        {kGotIt, GameDataService::tabTypeSleep},
        {"kvt_ui_start_1.png", GameDataService::tabTypeLookAfter},
    };
    for (const auto& [button, tab] : presses) {
        tap(button);
        stepSeconds(3);
        EXPECT_EQ(data.getCurrentTab(), tab) << button;
    }
    // Tapped last to show that the pause button works once the tutorial is over.
    tap(kPauseButton);
    EXPECT_TRUE(shows("ui_tk_home_1.png"));
}

TEST_F(Tutorial, ResumesWithTheBubbleOfTheStoredStep) {
    int step = 0;
    // In the order of the steps 0 to 4, which is not the order of the numbers in the names.
    for (const char* words : {"kvt_ui_xsts_wz_2.png", "kvt_ui_xsts_wz_3.png", "kvt_ui_xsts_wz_5.png",
                              "kvt_ui_xsts_wz_1.png", "kvt_ui_xsts_wz_4.png"}) {
        seedStep(step++);
        openRoom();
        EXPECT_TRUE(shows(words)) << words;
    }
}

TEST_F(Tutorial, StartsOverFromANegativeStep) {
    seedStep(-1);
    openRoom();
    tap(kGotIt);
    // A stored -1 counts as step 0, so the first confirmation leads to 1.
    EXPECT_EQ(store().getInt("GAME_TIP_FINISH_STEP"), 1);
}

TEST_F(Tutorial, ReachesTheDiningRoomEvenWithoutEnergy) {
    seedStep(0);
    store().setFloat("CURRENT_TILI", 0);
    openRoom();
    tap(kGotIt);
    // Outside the tutorial this tap without energy opens the energy dialog; here it must pass, or
    // the player would be stuck.
    tap(kFoodButton);
    EXPECT_THAT(calls, ElementsAre("dining room"));
}

}  // namespace
