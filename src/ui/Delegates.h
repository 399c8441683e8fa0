#pragma once

// The protocols through which the status bar and the dialogs report to the screen that opened them. The
// caller holds its delegate as a plain pointer, which may be null and must otherwise outlive it.

namespace engine {
class Node;
}  // namespace engine

/// One of the three rooms, as its status bar sees it.
class KVT_CommonTopBarDelegate {
public:
    /// Never called: the bar opens the coin store itself.
    virtual void onTopBarClickAddCoins() {}

    /// A meter button was pressed and the current tab is set. The room changes to the care room, the dining
    /// room or the bedroom, unless it is that room already.
    virtual void onTopBarClickAddKaiXinDu() = 0;
    virtual void onTopBarClickAddFanLiang() = 0;
    virtual void onTopBarClickAddTiLi() = 0;

    /// Called once for each level gained, after the level is stored and the bar redrawn.
    virtual void levelUpSucceeded() {}

    /// Called after every refresh of the meters, but not while an older level is replayed.
    virtual void afterDataRefresh() {}

protected:
    ~KVT_CommonTopBarDelegate() = default;
};

class UI_PurchaseCoinsDelegate {
public:
    /// The balance may have changed: a purchase was reported, or the coin store is about to close.
    virtual void onPurchaseCoinsSucceeded() = 0;
    virtual void onClosePurchaseCoins() = 0;

protected:
    ~UI_PurchaseCoinsDelegate() = default;
};

class UI_PauseMenuDelegate {
public:
    /// Never called: the share sheet does not tell how it ended.
    virtual void onShareSucceeded() = 0;

protected:
    ~UI_PauseMenuDelegate() = default;
};

class RVLevelUpDialogDelegate {
public:
    /// The player confirmed the level-up dialog, which is still on screen.
    virtual void upLevelSuccess() = 0;

protected:
    ~RVLevelUpDialogDelegate() = default;
};

class RVSimpleLevelUpDialogDelegate {
public:
    /// The level-up banner has removed itself.
    virtual void upSimpleLevelSuccess() = 0;

protected:
    ~RVSimpleLevelUpDialogDelegate() = default;
};

class UI_PurchasePotionDelegate {
public:
    /// The potion is paid for; its effect is up to the delegate. `fromDrag` is the dialog's own flag.
    virtual void onPurchasePotionSucceeded(bool fromDrag) = 0;

protected:
    ~UI_PurchasePotionDelegate() = default;
};

class UI_PurchaseTabletDelegate {
public:
    /// The tablet is paid for; its effect is up to the delegate.
    virtual void onPurchaseTabletSucceeded() = 0;

protected:
    ~UI_PurchaseTabletDelegate() = default;
};

class UI_foodPurchaseDelegate {
public:
    /// The food is stored as unlocked; charging its price is up to the delegate.
    virtual void onFoodPurchaseSucceeded(int foodId) = 0;
    /// Never called.
    virtual void onFoodClosePurchaseCoins() = 0;

protected:
    ~UI_foodPurchaseDelegate() = default;
};

class UI_ToolPurchaseDelegate {
public:
    /// The tool is paid for; storing it as unlocked is up to the delegate.
    virtual void onToolPurchaseSucceeded(engine::Node* tool) = 0;
    /// Never called.
    virtual void onToolClosePurchaseCoins() = 0;

protected:
    ~UI_ToolPurchaseDelegate() = default;
};
