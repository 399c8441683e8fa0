#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "ui/CoinPanel.h"
#include "ui/Delegates.h"
#include "ui/MeterButton.h"

struct TipBubble;

/// The status bar of the three rooms: meters, experience, level and coins, and the buttons that lead out
/// of the room. It is also the one place where the level rises, and it runs the first-run tutorial.
///
/// It keeps itself up to date: once a second while its room is on stage, and on every notification for as
/// long as it lives, even under a pushed scene.
class KVT_CommonTopBarLayer : public engine::Layer,
                              public UI_PurchaseCoinsDelegate,
                              public UI_PauseMenuDelegate {
public:
    /// Set the current tab first. The delegate may be null; the flag has no effect.
    static KVT_CommonTopBarLayer* create(KVT_CommonTopBarDelegate* delegate, bool = true) {
        return engine::makeAndInit<KVT_CommonTopBarLayer>(delegate);
    }
    /// Always null: each room makes its own bar.
    static KVT_CommonTopBarLayer* showTopToolBar(KVT_CommonTopBarDelegate*) { return nullptr; }

    explicit KVT_CommonTopBarLayer(KVT_CommonTopBarDelegate* delegate) : delegate_(delegate) {}
    bool init() override;

    /// The centres of the happiness and the food button, where the rooms fly their tokens.
    engine::Vec2 getKaiXinItemWorldPoint() const;
    engine::Vec2 getFanLiangItemWorldPoint() const;

    /// Brings the meters up to date, redraws them and tells the room.
    void refreshToolBar();

    // The coin panel follows the balance by itself.
    void onPurchaseCoinsSucceeded() override {}
    void onClosePurchaseCoins() override {}
    void onShareSucceeded() override {}

protected:
    void onEnter() override { refreshToolBar(); }

private:
    enum ZOrder {
        kTipRootZ = 0,
        kButtonZ = 4,
        kMeterZ = 5,
        kMaskZ = 6,
        kExplainedZ = 7,
        kFingerZ = 8,
        kTipZ = 16,
        kTouchHoldZ = 20,
    };

    // Building

    void addJingYanPanel();
    void addCoinPanelAndPause();
    void addMeters();
    MeterButton* addMeter(const MeterKind& kind, void (KVT_CommonTopBarLayer::*click)());
    void addBackButton();
    void showOlderLevel();
    void observeGame();

    // Buttons

    void clickAddKaiXinDu();
    void clickAddFanLiang();
    void clickAddTiLi();
    void clickAddCoins();
    void clickMenuCallBack();
    void clickBackCallback();
    void selectTab(GameDataService::tabType tab);

    // Notifications

    void refreshData() { refreshToolBar(); }
    void jingYanValueChanged();
    void tiLiFillFullChanged();
    void tiLiProgressActionEndCallback();
    void resetFanLiang();
    void fanLiangProgressActionEndCallback();
    void levelUpInMiniGameCallBack();
    void levelUpInMiniGameUpLoadData();
    /// Keeps the player's hands off the bar and the room while something earned is still owed.
    void holdTouches(float seconds);

    void showMeters();
    void showJingYan();
    std::array<MeterButton*, 3> meters() const { return {kaiXinDuItem_, fanLiangItem_, tiLiItem_}; }

    // The tutorial (KVT_CommonTopBarLayerTutorial.cpp)

    enum TipStep { kKaiXinDuTip, kFanLiangTip, kTiLiTip, kJingYanTip, kStartTip, kTipsFinished };

    /// The number of steps finished, which is also the next one to show.
    static int tipStep();
    void resumeTutorial();
    void kaiXinDuPressedInTutorial();
    void tipMenuCallBack();
    void finishTutorial();
    void addTipRootLayer();
    void showMeterTip(const TipBubble& bubble, MeterButton* meter);
    void initJingYanTip();
    void initStartTip();
    engine::Sprite* showTip(const TipBubble& bubble);
    void pointTip(const TipBubble& bubble, const engine::Node* element, engine::Vec2 share);
    /// Disables every button but `allowed`, which may be null, and lifts that one above the dimmer.
    void allowOnly(MeterButton* allowed);
    void setButtonsEnabled(bool enabled);
    void HomeShowPrompt(const engine::Node* button);
    void HomeChangePrompt();

    KVT_CommonTopBarDelegate* delegate_;
    /// The level that the bar shows and decides on.
    int level_ = 1;

    engine::Sprite* jingYanPanel_ = nullptr;
    engine::ProgressBar* jingYanProgress_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    CoinPanel* coinPanel_ = nullptr;
    engine::MenuItem* pauseItem_ = nullptr;
    engine::MenuItem* backItem_ = nullptr;
    MeterButton* kaiXinDuItem_ = nullptr;
    MeterButton* fanLiangItem_ = nullptr;
    MeterButton* tiLiItem_ = nullptr;

    engine::Node* maskLayer_ = nullptr;
    engine::Node* tipRootLayer_ = nullptr;
    engine::Node* tipLayer_ = nullptr;
    engine::Sprite* finger_ = nullptr;
};
