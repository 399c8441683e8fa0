/*
 * Shows the score, the best score and the winnings of a play, and settles the coins on the way
 * out. The choice of buttons depends on whether the coins complete the level. Each button first
 * asks acceptPress(), then either pays through upLoadData() or hands the coins on for the
 * level-up, and changes the scene last.
 */
#include "minigames/framework/MiniGameResult.h"

#include <algorithm>

#include "bridge/NQAD.h"
#include "core/DisplayAge.h"
#include "core/GameDataService.h"
#include "core/Notifications.h"
#include "core/Saving.h"
#include "engine/scene/Director.h"
#include "minigames/framework/MiniGameLaunch.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePanel.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

// Counted in updates: a press is refused while frames_ is 0 to 31.
constexpr int kFramesUntilReady = 32;
constexpr float kButtonY = 124;

}  // namespace

Scene* MiniGameResult::scene(int score, int coins, int best) {
    return sceneHolding(makeAndInit<MiniGameResult>(score, coins, best));
}

bool MiniGameResult::init() {
    NQAD::showAD(false);
    popLayer_ = MINIGAMEUI::MiniGamePopLayer::addModal(this);
    initResultLayer();
    scheduleUpdate();
    return true;
}

void MiniGameResult::initResultLayer() {
    Sprite* panel = addPanel(popLayer_, "gfbar.png");
    addScores(panel);
    addWinnings(panel);
    addButtons(panel);
}

void MiniGameResult::initGameOver() {
    addCommonSprite(popLayer_, "gameOver.png", designPoint(0.5f, 0.5f));
}

void MiniGameResult::addScores(Node* panel) {
    constexpr auto kCentered = MiniGameImageLabelSpriteTextAlignment::Center;
    const float middle = panel->getWidth() * 0.5f;
    addCommonSprite(panel, "sc.png", pointIn(panel, 0.5f, 0.84f));
    // Only the shown score is raised to 0: a score of -5 reads 0 here, while score_ keeps its
    // value.
    addNumber(panel, "time_", std::max(score_, 0), pointIn(panel, 0.5f, 0.74f), kCentered);
    addCommonSprite(panel, "hs.png", {middle, 440});
    addNumber(panel, "time_", best_, {middle, 380}, kCentered);
}

void MiniGameResult::addWinnings(Node* panel) {
    const float width = panel->getWidth();
    addCommonSprite(panel, "coins.png", {width * 0.4f, 330});
    addNumber(panel, "hs_", coins_, {width * 0.48f, 302});
    addCommonSprite(panel, "heart.png", {width * 0.4f, 234});
    // Replaying an older level shows 0 here, whatever the coins.
    addNumber(panel, "hs_", gameData().isReplayingOlderLevel() ? 0 : coins_, {width * 0.48f, 206});
}

void MiniGameResult::addButtons(Node* panel) {
    if (completesLevel()) {
        const Vec2 middle{panel->getWidth() * 0.5f, kButtonY};
        Node* quit = addCommonButton(panel, "quit1.png", "quit2.png", middle, [this] { QuitAndLevelUp(); });
        quit->setScale(0.7f);
    } else {
        addCommonButton(panel, "re1.png", "re2.png", {188, kButtonY}, [this] { Restart(); })->setScale(0.6f);
        addCommonButton(panel, "quit1.png", "quit2.png", {410, kButtonY}, [this] { Quit(); })->setScale(0.6f);
    }
}

// Reaching the threshold exactly is enough: with 80 points gathered and 100 needed, 20 coins
// complete the level and 19 do not. The last level is excluded before its threshold is looked up.
bool MiniGameResult::completesLevel() const {
    const int level = gameData().getCurrentLevel();
    if (gameData().isReplayingOlderLevel() || level == kLastLevel) return false;
    return saturatingSum(gameData().getCurrentJingYan(), coins_) >=
           gameData().getLevelUpJingYanByLevelIndex(level);
}

// leaving_ is never reset, so a second press, on the same button or another, cannot pay again. A
// refused early press changes nothing, and the player can simply press again later.
bool MiniGameResult::acceptPress() {
    if (frames_ < kFramesUntilReady || leaving_) return false;
    leaving_ = true;
    playMiniGameButtonSound();
    return true;
}

void MiniGameResult::upLoadData() {
    // The hub reads this to count the coins up; the balance itself receives them on the next line.
    getCoin = coins_;
    gameData().addCoins(coins_);
    gameData().addKainXinDu(coins_);
}

void MiniGameResult::Restart() {
    if (!acceptPress()) return;
    upLoadData();
    director().replaceScene(createMiniGameScene(gameId_));
}

void MiniGameResult::Quit() {
    if (!acceptPress()) return;
    upLoadData();
    removeFromParent();
    // This call is static and no member is used after the removal, which may release this object.
    MiniGameMainPage::returnFromGame();
}

void MiniGameResult::QuitAndLevelUp() {
    if (!acceptPress()) return;
    // The coins are handed over here instead of going through upLoadData(), which would pay them
    // at once. For the same reason getCoin is cleared below, so that no coins remain for the hub
    // to count up.
    gameData().setCurrentMiniGameGetCoins(coins_);
    director().popScene();  // the game
    director().popScene();  // the hub
    getCoin = 0;
    postNotification(notification::kLevelUpInMiniGame);
}
