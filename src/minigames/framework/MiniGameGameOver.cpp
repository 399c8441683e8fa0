/*
 * Builds the game-over panel over a dimmed backdrop and asks for an interstitial ad shortly
 * afterwards. The button first has the delegate show the result, if there is one, and then removes
 * the pop-up.
 */
#include "minigames/framework/MiniGameGameOver.h"

#include "bridge/NQAD.h"
#include "minigames/framework/MiniGamePanel.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    return sceneHolding(makeAndInit<MiniGameGameOver>(delegate), 1);
}

bool MiniGameGameOver::init() {
    NQAD::showAD(false);
    Sprite* panel = addPanel(addPopUpBackdrop(this), "newpannel.png", 0.01f, 0.01f);
    addCommonSprite(panel, "gameOver.png", pointIn(panel, 0.5f, 0.8f));
    addCommonSprite(panel, "newzi.png", pointIn(panel, 0.5f, 0.6f));
    addCommonButton(panel, "ok1.png", "ok2.png", pointIn(panel, 0.5f, 0.3f), [this] { actionEndCallback(); });
    // The panel is full-sized after 0.01 + 0.3 seconds, so the ad is asked for when it already
    // stands.
    timers().scheduleOnce("interstitial", 0.7f, loadADInterstitial);
    return true;
}

void MiniGameGameOver::actionEndCallback() {
    playMiniGameButtonSound();
    if (delegate_) delegate_->ToResult();
    removeFromParent();
}

void MiniGameGameOver::loadADInterstitial() {
    NQAD::showInterstritial();
}
