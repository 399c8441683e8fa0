#pragma once

#include "engine/widgets/MenuItem.h"
#include "kit/WZKeyPadScence.h"

/// The base of the main screens and of the coin store. Overrides of `init` and `onEnter` call these first.
class WZIAPScene : public WZKeyPadScence {
public:
    ~WZIAPScene() override;

    bool init() override;
    void setCurrentIAPScene();

    /// The store's reports, which reach `gCurIAP` only. A coin pack has been credited by then.
    virtual void productPurchaseSucceeded(const char* /*productId*/) {}
    virtual void productPurchaseFailed(const char* /*productId*/) {}

    /// Adds the pulsing button, for the caller to place, and stops all sound effects.
    virtual engine::ImageMenuItem* addMiniGameButton(engine::Node* layer);
    /// Pushes the mini-game hub, unless she is too tired.
    virtual void showMiniGames(engine::Node* sender);

protected:
    void onEnter() override;
};

/// The one that was initialised or came on stage last; null once that one is destroyed.
inline WZIAPScene* gCurIAP = nullptr;
