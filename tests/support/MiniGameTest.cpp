/*
 * Drives a mini-game with taps and stepped frames, and reads the outcome from the numbers on
 * screen. A play goes through startGame, passStartOverlay, playUntilOver and showResult in that
 * order, since each expects the screen that the one before leaves. A screen that does not come up
 * in time ends the test with an exception from require.
 */
#include "tests/support/MiniGameTest.h"

#include "core/DisplayAge.h"
#include "kit/Screens.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameResult.h"
#include "tests/support/Require.h"
#include "tests/support/TempFolder.h"
#include "tests/support/bots/HubSteps.h"

using namespace engine;

void MiniGameTest::openHub(const std::function<Scene*()>& room) {
    // A level stored by an earlier seedPlayer is kept.
    if (!store().get("CURRENT_LEVEL")) seedPlayer(kLastLevel);
    open(room);
    director().pushScene(createMiniGameHubScene());
    step(2);
}

void MiniGameTest::startGame(int gameId) {
    if (!find<MiniGameMainPage>()) openHub();
    require(stepUntil([] { return getCoin == 0; }), "the hub is still counting");

    pickMiniGame(*this, gameId);
    press("start.png");
    require(stepUntil([this] { return !find<MiniGameReminder>(); }), "the game did not start");
}

void MiniGameTest::passStartOverlay() {
    beginPlay(*this);
}

bool MiniGameTest::isGameOver() const {
    return find<MiniGameGameOver>() != nullptr;
}

bool MiniGameTest::playUntilOver(const std::function<void()>& bot, int mostTurns) {
    for (int turn = 0; turn < mostTurns && !isGameOver(); ++turn) {
        bot();
        // The bot may have stepped into the game-over pop-up itself, and then no further frame is
        // taken.
        if (!isGameOver()) step();
    }
    return isGameOver();
}

MiniGameTest::Result MiniGameTest::showResult() {
    require(isGameOver(), "the play is not over");
    stepSeconds(0.5);
    press("ok1.png");
    stepSeconds(0.6);
    const std::vector<int> numbers = numbersIn(find<MiniGameResult>());
    // The panel's numbers are read by position, and at() throws when fewer than four are shown.
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

MiniGameTest::Result MiniGameTest::play(int gameId, const std::function<void()>& bot) {
    startGame(gameId);
    passStartOverlay();
    playUntilOver(bot);
    return showResult();
}

int MiniGameTest::shownScore() const {
    // The score is the last number of the display, with or without a time before it.
    return numbersIn(find<MiniGameCommomBgLayer>()).back();
}

int MiniGameTest::shownSeconds() const {
    const std::vector<int> numbers = numbersIn(find<MiniGameCommomBgLayer>());
    require(numbers.size() == 2, "no time is shown");
    return numbers.front();
}

void MiniGameTest::press(std::string_view file) {
    tap(MiniGameUtil::getUICommonPath(file));
}

int MiniGameTest::savedInt(std::string_view key) const {
    // The second store opens a copy of the folder, so it sees what is already on disk and leaves
    // the running game's files alone.
    const TempFolder copy;
    std::filesystem::copy(saveDir(), copy.path());
    KeyValueStore nextLaunch;
    require(nextLaunch.open(copy.path()) == KeyValueStore::OpenResult::Opened, "the save cannot be read");
    return nextLaunch.getInt(key);
}
