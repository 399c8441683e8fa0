/*
 * Builds the bar from the stored game data and then keeps it in step through a one-second timer
 * and game notifications. A meter button first stores the new tab and then lets the delegate
 * change the room. Experience arrives as a notification, may raise the level, and is passed on to
 * the delegate after the data and the display agree. Rewards for energy and food are shown as a
 * slide of the meter first and booked when the slide ends. The level in level_ is the one reached,
 * which can be higher than the one being played.
 */
#include "ui/KVT_CommonTopBarLayer.h"

#include "core/DisplayAge.h"
#include "core/GameSharedService.h"
#include "core/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "kit/WZPopLayer.h"
#include "kit/WZUtilities.h"
#include "ui/DialogFrame.h"
#include "ui/UI_PauseMenuLayer.h"
#include "ui/UI_PurchaseCoinsLayer.h"

using namespace engine;

namespace {

using Data = GameDataService;

// The member pointers let one MeterButton class serve all three meters: each kind names where its
// value, its maximum per level and its empty test come from.
constexpr MeterKind kKaiXinDu{.icon = "ui_tb_3.png",
                              .tab = Data::tabTypeLookAfter,
                              .value = &Data::getCurrentKaiXinDu,
                              .maximum = &Data::getMaxKaiXinDuByLevelIndex,
                              .isEmpty = &Data::ifKainXinDuNotEnough,
                              .warningShrinksFirst = true};
constexpr MeterKind kFanLiang{.icon = "ui_tb_4.png",
                              .tab = Data::tabTypeDining,
                              .value = &Data::getCurrentFanLiang,
                              .maximum = &Data::getMaxFanLiangByLevelIndex,
                              .isEmpty = &Data::ifFanLiangNotEnough};
constexpr MeterKind kTiLi{.icon = "ui_tb_5.png",
                          .tab = Data::tabTypeSleep,
                          .value = &Data::getCurrentTiLi,
                          .maximum = &Data::getMaxTiLiByLevelIndex,
                          .isEmpty = &Data::ifTiLiNotEnough};

constexpr float kRefreshSeconds = 1;
constexpr float kWinningsDelay = 0.2f;

int playLevel() {
    return gameShared().getCurrentPlayLevel();
}

// A node's position counts in its parent's space, so the parent has to do the conversion.
Vec2 worldPosition(const Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace

// The meters are brought up to date before anything is drawn. The level is read once here; after
// that only jingYanValueChanged() raises level_. Observers come last because their handlers use
// the widgets built above them.
bool KVT_CommonTopBarLayer::init() {
    gameData().updateMeters();
    level_ = gameData().getCurrentLevel();

    maskLayer_ = addChild(ColorLayer::create(kBlack, kDimmedOpacity), kMaskZ);
    maskLayer_->setVisible(false);
    addJingYanPanel();
    addCoinPanelAndPause();
    addMeters();
    addBackButton();

    // An older level gets a reduced bar without meters, so the tutorial, which points at them,
    // runs only when the level reached is the one being played.
    if (playLevel() < level_) showOlderLevel();
    if (playLevel() == level_ && tipStep() < kTipsFinished) resumeTutorial();

    timers().schedule("refreshToolBar", kRefreshSeconds, [this] { refreshToolBar(); });
    observeGame();
    return true;
}

void KVT_CommonTopBarLayer::addJingYanPanel() {
    jingYanPanel_ = addChild(Sprite::create("ui_xsts_gk_11.png"), kMeterZ);
    const Size panel = jingYanPanel_->getContentSize();

    Sprite* trough = addSprite(jingYanPanel_, "ui_nljdt_3.png", {78, panel.height / 2 - 12}, -1);
    trough->setAnchorPoint({0, 0.5f});
    addSprite(trough, "ui_nljdt_1.png", trough->getContentSize().center(), 2);
    // The fill lies at 1, between the trough and the picture at 2 that covers it.
    jingYanProgress_ =
        trough->addChild(ProgressBar::create("ui_nljdt_2.png", ProgressBar::Fill::Rightwards), 1);
    jingYanProgress_->setPosition(trough->getContentSize().center());

    levelLabel_ = addLabel(jingYanPanel_, "", "bmfonts/ui_gk.fnt", panel.center(), 2);

    jingYanPanel_->setPosition(getWidth() / 2 - trough->getWidth() - 0.55f * panel.width,
                               getHeight() - panel.height / 2 - 110);
    showJingYan();
}

// Needs the experience panel, whose width shifts the coin panel a little to the left.
void KVT_CommonTopBarLayer::addCoinPanelAndPause() {
    coinPanel_ = addChild(CoinPanel::create([this] { clickAddCoins(); }), kButtonZ);
    coinPanel_->setPosition(getWidth() / 2 + coinPanel_->getWidth() / 2 - 0.13f * jingYanPanel_->getWidth(),
                            getHeight() - coinPanel_->getHeight() / 2 - 130);

    const auto pause = [this] { clickMenuCallBack(); };
    pauseItem_ = addButton(this, "ui_cdan_1.png", "ui_cdan_2.png", {}, pause, kButtonZ);
    // Leaves a gap of 0.2 button widths: for a button 100 wide, the centre is 70 past the coin
    // panel and the left edge 20 past it.
    pauseItem_->setPosition(coinPanel_->getBoundingBox().maxX() + 0.7f * pauseItem_->getWidth(),
                            coinPanel_->getPositionY());
}

void KVT_CommonTopBarLayer::addMeters() {
    kaiXinDuItem_ = addMeter(kKaiXinDu, &KVT_CommonTopBarLayer::clickAddKaiXinDu);
    fanLiangItem_ = addMeter(kFanLiang, &KVT_CommonTopBarLayer::clickAddFanLiang);
    tiLiItem_ = addMeter(kTiLi, &KVT_CommonTopBarLayer::clickAddTiLi);

    // The food button sits at 52% of the height, against the left edge. The other two are 1.2
    // button heights above and below it, which leaves gaps of 0.2.
    const Vec2 middle{fanLiangItem_->getWidth() / 2, 0.52f * getHeight()};
    const Vec2 spacing{0, 1.2f * fanLiangItem_->getHeight()};
    kaiXinDuItem_->setPosition(middle + spacing);
    fanLiangItem_->setPosition(middle);
    tiLiItem_->setPosition(middle - spacing);
    showMeters();
}

MeterButton* KVT_CommonTopBarLayer::addMeter(const MeterKind& kind, void (KVT_CommonTopBarLayer::*click)()) {
    auto* meter = make<MeterButton>(kind, [this, click] { (this->*click)(); });
    // Each meter gets a menu of its own. Its parent is therefore that menu, and hiding a meter or
    // changing its depth against the rest of the bar is done on the parent.
    addChild(Menu::create(meter), kMeterZ);
    return meter;
}

// Takes its place from the experience panel and the pause button, so both must exist. It lies on
// the panel's spot, which is free only when showOlderLevel() hides the panel.
void KVT_CommonTopBarLayer::addBackButton() {
    const Vec2 position{jingYanPanel_->getPositionX(), pauseItem_->getPositionY()};
    const auto goBack = [this] { clickBackCallback(); };
    backItem_ = addButton(this, "map_any_3.png", "map_any_4.png", position, goBack, kButtonZ);
    backItem_->setVisible(false);
}

void KVT_CommonTopBarLayer::showOlderLevel() {
    for (MeterButton* meter : meters()) meter->getParent()->setVisible(false);
    jingYanPanel_->setVisible(false);
    backItem_->setVisible(true);
    coinPanel_->setPositionX(getWidth() / 2);
}

void KVT_CommonTopBarLayer::observeGame() {
    observers().observe(notification::kJingYanChanged, [this] { jingYanValueChanged(); });
    observers().observe(notification::kFillFullTiLi, [this] { tiLiFillFullChanged(); });
    observers().observe(notification::kResetFanLiang, [this] { resetFanLiang(); });
    observers().observe(notification::kLevelUpInMiniGame, [this] { levelUpInMiniGameCallBack(); });
    observers().observe(notification::kRefreshData, [this] { refreshData(); });
}

Vec2 KVT_CommonTopBarLayer::getKaiXinItemWorldPoint() const {
    return worldPosition(kaiXinDuItem_);
}

Vec2 KVT_CommonTopBarLayer::getFanLiangItemWorldPoint() const {
    return worldPosition(fanLiangItem_);
}

// Stored values are updated before they are drawn, and the room hears of it last, so it finds both
// current.
void KVT_CommonTopBarLayer::refreshToolBar() {
    gameData().updateMeters();
    coinPanel_->coinsChanged();
    showMeters();
    if (delegate_ && playLevel() == gameData().getCurrentLevel()) delegate_->afterDataRefresh();
}

void KVT_CommonTopBarLayer::showMeters() {
    for (MeterButton* meter : meters()) meter->showMeter(level_);
}

void KVT_CommonTopBarLayer::showJingYan() {
    // The share of the level's threshold in percent: 45 of 60 gives 75.
    const double share =
        gameData().getCurrentJingYan() * 100.0 / gameData().getLevelUpJingYanByLevelIndex(level_);
    jingYanProgress_->setPercentage(static_cast<float>(share));
    levelLabel_->setText(std::to_string(level_));
}

void KVT_CommonTopBarLayer::clickAddKaiXinDu() {
    playButtonSound();
    // During the tutorial the press ends here, before the tab is changed or the room left.
    if (tipStep() < kTipsFinished) return kaiXinDuPressedInTutorial();
    // A true result ends the press with the tab and the room as they were.
    if (WZUtilities::doWithTiLiNotEnough()) return;
    selectTab(kKaiXinDu.tab);
    gameData().wakeHerUp();
    if (delegate_) delegate_->onTopBarClickAddKaiXinDu();
}

void KVT_CommonTopBarLayer::clickAddFanLiang() {
    playButtonSound();
    HomeChangePrompt();
    // The tutorial has to reach the dining room, however tired she is.
    if (WZUtilities::doWithTiLiNotEnough() && tipStep() != kFanLiangTip) return;
    selectTab(kFanLiang.tab);
    gameData().wakeHerUp();
    if (delegate_) delegate_->onTopBarClickAddFanLiang();
}

// The other two buttons can be stopped by low energy, but this one has no such check, so the
// bedroom can be reached then. It does not wake her either.
void KVT_CommonTopBarLayer::clickAddTiLi() {
    playButtonSound();
    HomeChangePrompt();
    selectTab(kTiLi.tab);
    if (delegate_) delegate_->onTopBarClickAddTiLi();
}

// Must run before the delegate is told, since the next room's bar reads the current tab when it is
// built.
void KVT_CommonTopBarLayer::selectTab(Data::tabType tab) {
    gameData().setCurrentTab(tab);
    for (MeterButton* meter : meters()) meter->showCurrentTab();
}

void KVT_CommonTopBarLayer::clickAddCoins() {
    playButtonSound();
    openDialog(UI_PurchaseCoinsLayer::create(this), kDialogZ);
}

void KVT_CommonTopBarLayer::clickMenuCallBack() {
    playButtonSound();
    openDialog(UI_PauseMenuLayer::create(this), kPauseMenuZ);
}

void KVT_CommonTopBarLayer::clickBackCallback() {
    playButtonSound();
    director().replaceScene(createMapScene());
}

// Raises the level by one at most per call. With a threshold of 100 and 130 points, 30 are kept,
// level 3 becomes 4, and the bar shows 30 against the threshold of level 4. Below the threshold,
// or at the last level, only the display changes.
void KVT_CommonTopBarLayer::jingYanValueChanged() {
    const int threshold = gameData().getLevelUpJingYanByLevelIndex(level_);
    const int jingYan = gameData().getCurrentJingYan();
    if (jingYan < threshold || level_ >= kLastLevel) return showJingYan();

    // A threshold of zero still raises the level but leaves the stored experience alone.
    if (threshold != 0) gameData().storeJingYanRemainder(jingYan - threshold);
    gameData().setCurrentLevel(++level_);
    showJingYan();
    // The new level also brings new maxima, so the meters are redrawn at once instead of at the
    // next tick.
    refreshToolBar();
    if (delegate_) delegate_->levelUpSucceeded();
}

// The refill is booked only when the slide arrives. Touches are held for just as long, so the
// player cannot leave the room before that.
void KVT_CommonTopBarLayer::tiLiFillFullChanged() {
    holdTouches(MeterButton::kSlideSeconds);
    tiLiItem_->slideTo(100, [this] { tiLiProgressActionEndCallback(); });
}

void KVT_CommonTopBarLayer::tiLiProgressActionEndCallback() {
    gameData().deliverTiLiRefill();
}

void KVT_CommonTopBarLayer::resetFanLiang() {
    holdTouches(MeterButton::kSlideSeconds);
    fanLiangItem_->slideTo(0, [this] { fanLiangProgressActionEndCallback(); });
}

void KVT_CommonTopBarLayer::fanLiangProgressActionEndCallback() {
    gameData().deliverFanLiangReset();
}

void KVT_CommonTopBarLayer::levelUpInMiniGameCallBack() {
    // Both wait for the room to come back from under the mini-game.
    holdTouches(kWinningsDelay);
    timers().scheduleOnce("levelUpInMiniGameUpLoadData", kWinningsDelay,
                          [this] { levelUpInMiniGameUpLoadData(); });
}

void KVT_CommonTopBarLayer::levelUpInMiniGameUpLoadData() {
    gameData().levelUpInMiniGameUpLoadData();
}

// The layer lies above everything else in the bar and removes itself. Each call adds its own, so
// overlapping holds run out independently and the longest one decides.
void KVT_CommonTopBarLayer::holdTouches(float seconds) {
    addChild(WZUI::WZPopLayer::createModal(), kTouchHoldZ)->runAction(sequence(wait(seconds), removeSelf()));
}
