/*
 * Shows the coin store, with one button to close it and one to watch a rewarded video. Closing and
 * a successful purchase both report to the delegate, if there is one.
 */
#include "ui/UI_PurchaseCoinsLayer.h"

#include "bridge/NQAD.h"
#include "bridge/NQIAP.h"
#include "core/GameSharedService.h"
#include "kit/Stagecraft.h"
#include "ui/DialogFrame.h"

namespace {

constexpr int kVideoForCoinStore = 2;

}  // namespace

// Without the base's `init`: the back key stays with the screen below.
bool UI_PurchaseCoinsLayer::init() {
    const DialogFrame frame(this, "ui_azjmb.png");
    closeItem_ = addButton(frame.panel(), "ui_gban_1.png", "ui_gban_2.png", {535, 505}, [this] { goBack(); });
    frame.addPicture("ui_azwz.png", 342);
    videoItem_ = addButton(frame.panel(), "ui_get_1.png", "ui_get_2.png", frame.middle(128),
                           [this] { clickGetByVideoCallback(); });
    return true;
}

void UI_PurchaseCoinsLayer::productPurchaseSucceeded(const char*) {
    if (delegate_) delegate_->onPurchaseCoinsSucceeded();
}

void UI_PurchaseCoinsLayer::clickBuyCallback(std::string_view productId) {
    playButtonSound();
    NQIAP::startPurchase(productId);
}

void UI_PurchaseCoinsLayer::clickGetByMiniGameCallback() {
    goBack();
    showMiniGames(this);
}

// Needs `init` to have run, since both items are null until then.
void UI_PurchaseCoinsLayer::setAllMenuItemEnable(bool enabled) {
    closeItem_->setEnabled(enabled);
    videoItem_->setEnabled(enabled);
}

void UI_PurchaseCoinsLayer::clickGetByVideoCallback() {
    playButtonSound();
    // Set before the video is asked for, so that the purpose is in place whenever the reward
    // comes.
    gameShared().rewardedVideoPurpose = kVideoForCoinStore;
    NQAD::showRewardedVideo();
}

void UI_PurchaseCoinsLayer::goBack() {
    playButtonSound();
    // `onPurchaseCoinsSucceeded` is also called on closing, whether or not anything was bought, so
    // a delegate cannot take it as proof of a purchase.
    if (delegate_) {
        delegate_->onPurchaseCoinsSucceeded();
        delegate_->onClosePurchaseCoins();
    }
    removeFromParent();
}
