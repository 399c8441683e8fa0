/*
 * Shows the coin bar and the grid of games, and plays out the winnings of the last game. With
 * `getCoin` at zero the hub obeys taps at once. Otherwise the bar starts without the winnings, the
 * cell of the game just played sends off a coin, and a timer counts the sum up to the balance
 * before taps are let through. Choosing a game sets the shared id and target score that go with
 * it, then pushes its instructions.
 */
#include "minigames/framework/MiniGameMainPage.h"

#include "bridge/NQAD.h"
#include "core/GameDataService.h"
#include "core/Saving.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ParticleSystem.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

/// By game id - 1.
constexpr std::array<int, kMiniGameCount> target{40, 50, 80, 5500, 10000, 1300, 70, 80, 40};

int balance() {
    return gameData().getCurrentCoins();
}

}  // namespace

Scene* MiniGameMainPage::scene(int /*origin*/, bool keepProp) {
    if (!keepProp) MiniGameSharedService::getGameInstance()->setPropInfoNode(nullptr);
    MiniGameMainPage* page = create();
    return sceneWithTopBar("bg.png", page, page->barLayer_);
}

void MiniGameMainPage::returnFromGame() {
    director().popScene();
    director().replaceScene(scene(6, false));
}

bool MiniGameMainPage::init() {
    NQAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    barLayer_ = createTopLayer();
    Sprite* bar = addTopBar(barLayer_, "bar1.png", 5);
    addCoinCounter(bar);
    addCloseButton(bar);
    scheduleUpdate();
    return true;
}

void MiniGameMainPage::addCoinCounter(Node* bar) {
    Sprite* counter = addCommonSprite(bar, "goldbar 2.png", pointIn(bar, 0.5f, 0.5f));
    // Brought into the coordinates of `barLayer_`, as the flying coin is a child of that layer and
    // not of the bar.
    coinTarget_ = bar->getTransformToParent().apply(counter->getPosition() - pointIn(counter, 0.32f, 0));
    // The balance already holds the winnings: with 500 coins, 30 of them just won, the label
    // starts at 470.
    shownCoins_ = saturatingSum(balance(), -getCoin);
    coinLabel_ = addNumber(counter, "score_", shownCoins_, pointIn(counter, 0.3f, 0.2f));
    coinLabel_->setScale(0.6f);
}

void MiniGameMainPage::addCloseButton(Node* bar) {
    MenuItem* close = addCommonButton(bar, "guanbi1.png", "guanbi2.png", {},
                                      [this](MenuItem* button) { closeMainPage(button); });
    close->setPosition(bar->getWidth() - close->getWidth() / 2, bar->getHeight() / 2);
}

// The grid adds itself to the running scene, so it has to wait for the first frame.
void MiniGameMainPage::update(float) {
    MiniGameScrollView::showPopupScrollViewWithDelegate(this);
    unscheduleUpdate();
}

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    const int gameId = index + 1;
    MenuItem* cell = ImageMenuItem::create(
        MiniGameUtil::getUICommonPath("gbar1.png"), MiniGameUtil::getUICommonPath("gbar2.png"),
        [this](MenuItem* item) { selectCellInScrollItemMenuCallFunc(item); });
    cell->setTag(gameId);
    addCommonSprite(cell, format("game%d.png", gameId), pointIn(cell, 0.5f, 0.5f));

    // Making this cell is what sets off the flight and the count-up, and so in the end unlocks the
    // hub after a win.
    if (getCoin != 0 && globle_GameId == gameId) {
        cellCoin_ = addCommonSprite(cell, "jinbi1.png", pointIn(cell, 0.5f, 0.5f));
        timers().scheduleOnce("flight", 0.3f, [this] { moveCoinToAim(); });
    }
    return cell;
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(MenuItem* cell) {
    if (!canLeave_) return;
    playMiniGameButtonSound();
    // A pending close could still fall due in this step, and would pop the instructions.
    timers().unschedule("goBack");
    globle_GameId = cell->getTag();
    // Ids start at 1 and the table at 0: game 4 takes entry 3, a target of 5500.
    targetScore = target.at(globle_GameId - 1);
    director().pushScene(MiniGameReminder::scene(globle_GameId));
    // Winnings are cleared as a new game is chosen, so that they cannot be flown again on return.
    getCoin = 0;
}

void MiniGameMainPage::closeMainPage(MenuItem* button) {
    if (!canLeave_) return;
    // A second tap during the 0.6 seconds must not start the wait anew.
    button->setEnabled(false);
    playMiniGameButtonSound();
    timers().scheduleOnce("goBack", 0.6f, goBack);
}

void MiniGameMainPage::moveCoinToAim() {
    const float drop = textureCache().sizeOf(MiniGameUtil::getUICommonPath("gbar3.png")).height / 2;
    const Vec2 start = cellCoin_->getParent()->convertToWorldSpace(cellCoin_->getPosition()) - Vec2{0, drop};
    // The cell's own coin gives way to a copy on the bar's layer, which can travel outside the
    // cell.
    cellCoin_->setVisible(false);
    flyingCoin_ = addCommonSprite(barLayer_, "jinbi1.png", start, 30);

    auto* sparkle =
        flyingCoin_->addChild(ParticleSystem::create(MiniGameUtil::getUICommonPath("gold.plist")), 200);
    sparkle->setPosition(pointIn(flyingCoin_, 0.5f, 0.5f));
    sparkle->setAutoRemoveOnFinish(true);

    flyingCoin_->runAction(moveTo(0.5f, coinTarget_));
    // Counting starts a tenth of a second after the coin's half-second flight has ended.
    scheduleCountUp(0.6f);
}

void MiniGameMainPage::scheduleCountUp(float seconds) {
    timers().scheduleOnce("countUp", seconds, [this] { addCoinUpdate(); });
}

void MiniGameMainPage::addCoinUpdate() {
    // The step follows from the whole sum won, so `getCoin` must keep its value until the count is
    // done. A win of 130 adds 6 a tick; the 22nd tick would overshoot, and the balance cuts it to
    // 4.
    shownCoins_ = std::min(saturatingSum(shownCoins_, countUpStep(getCoin)), balance());
    coinLabel_->showNumber(shownCoins_);
    if (shownCoins_ < balance()) return scheduleCountUp(0.05f);

    flyingCoin_->setVisible(false);
    canLeave_ = true;
    getCoin = 0;
}
