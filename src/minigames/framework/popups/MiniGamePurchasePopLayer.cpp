/*
 * Shows the gem balance beside a price and lets the player unlock, play or close. The balance is
 * read once, in `init`, while the price and delegate arrive only after `create` returns, so the
 * panel is built in a second stage by `initInfo`. Each of the three buttons ends in `close`.
 */
#include "minigames/framework/popups/MiniGamePurchasePopLayer.h"

#include "core/Saving.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePanel.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr char kGemsKey[] = "My_Gems";

}  // namespace

Scene* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    MiniGamePurchasePopLayer* layer = create();
    layer->price_ = price;
    // Held as a plain pointer, so the delegate must outlive this layer. Null is allowed.
    layer->delegate_ = delegate;
    // Has to follow the two assignments: it draws the price and compares it with the balance.
    layer->initInfo();
    return sceneHolding(layer, 1);
}

bool MiniGamePurchasePopLayer::init() {
    gems_ = store().getInt(kGemsKey);
    popLayer_ = MINIGAMEUI::MiniGamePopLayer::addModal(this);
    return true;
}

void MiniGamePurchasePopLayer::initInfo() {
    popLayer_->setOpacity(255);
    popLayer_->runAction(fadeTo(0.5f, kDimmedOpacity));
    Sprite* panel = addPanel(popLayer_, "mb.png");
    addFigures(panel);
    addButtons(panel);
}

void MiniGamePurchasePopLayer::addFigures(Node* panel) const {
    constexpr auto kCentered = MiniGameImageLabelSpriteTextAlignment::Center;
    addCommonSprite(panel, "ZI2.png", pointIn(panel, 0.5f, 0.84f));
    Sprite* counter = addCommonSprite(panel, "tiao1.png", pointIn(panel, 0.5f, 0.76f));
    addNumber(counter, "hs_", gems_, pointIn(counter, 0.55f, 0.2f), kCentered);
    Sprite* offer = addCommonSprite(panel, "ZI1.png", pointIn(panel, 0.5f, 0.58f));
    addNumber(offer, "time_", price_, pointIn(offer, 0.65f, 0.54f), kCentered);
}

void MiniGamePurchasePopLayer::addButtons(Node* panel) {
    addCloseButton(panel, [this] { closeCallback(); });
    addCommonButton(panel, "play1.png", "play2.png", pointIn(panel, 0.5f, 0.4f), [this] { playCallback(); });
    ImageMenuItem* unlock = addCommonButton(panel, "unlock1.png", "unlock2.png", pointIn(panel, 0.5f, 0.2f),
                                            [this] { unlockCallback(); });
    unlock->setDisabledPicture(MiniGameUtil::getUICommonPath("unlock3.png"));
    // `unlockCallback` subtracts without comparing, so this condition is what keeps the balance
    // from going below zero. With 50 gems a price of 50 can be paid, and one of 51 cannot.
    unlock->setEnabled(gems_ >= price_);
}

void MiniGamePurchasePopLayer::playCallback() {
    director().pushScene(MiniGameMainPage::scene(4, false));
    close();
}

void MiniGamePurchasePopLayer::unlockCallback() {
    gems_ -= price_;
    // Saved before the delegate is called, so a delegate that reads the stored balance finds the
    // reduced one.
    saveValue(kGemsKey, gems_);
    if (delegate_) delegate_->purchaseFinished(nullptr);
    close();
}

void MiniGamePurchasePopLayer::close() {
    playMiniGameButtonSound();
    // The parent goes, not just this layer, because `scene` wraps the layer in a holder that the
    // caller adds to its own scene.
    getParent()->removeFromParent();
}
