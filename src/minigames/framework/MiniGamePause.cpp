/*
 * Builds a screen with a title bar, a cross and two buttons, and gives each of these controls its
 * way out. All of them pop this scene off the director's stack. The cross does so half a second
 * later and uncovers the game; the buttons pop at once and then restart or leave the game beneath.
 */
#include "minigames/framework/MiniGamePause.h"

#include "bridge/NQAD.h"
#include "engine/scene/Director.h"
#include "minigames/framework/MiniGameLaunch.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

Scene* MiniGamePause::scene() {
    auto* layer = makeAndInit<MiniGamePause>();
    return sceneWithTopBar("gamebg.png", layer, layer->topLayer_);
}

bool MiniGamePause::init() {
    NQAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    // The title bar goes onto this layer, so it must exist first. scene() then places it beside
    // the pause layer, above the choices, which hang on the pause layer itself.
    topLayer_ = createTopLayer();
    addTitleBar();
    addChoices();
    return true;
}

void MiniGamePause::addTitleBar() {
    Sprite* bar = addTopBar(topLayer_, "gamebar1.png", 5);

    Sprite* plate = addCommonSprite(bar, "dbar.png", {});
    plate->setPosition(bar->getWidth() * 0.5f, plate->getHeight() * 0.9f);
    addCommonSprite(plate, "pause.png", pointIn(plate, 0.5f, 0.5f));

    MenuItem* close = addCommonButton(bar, "x1.png", "x2.png", {}, [this] { closePause(); });
    close->setPosition(bar->getWidth() - close->getWidth() * 0.5f, close->getHeight() * 0.85f);
}

void MiniGamePause::addChoices() {
    Sprite* panel = addCommonSprite(this, "pbar.png", designPoint(0.5f, 0.5f), 5);
    addCommonButton(panel, "re1.png", "re2.png", pointIn(panel, 0.5f, 0.65f), [this] { Restart(); });
    addCommonButton(panel, "quit1.png", "quit2.png", pointIn(panel, 0.5f, 0.35f), [this] { Quit(); });
}

void MiniGamePause::closePause() {
    playMiniGameButtonSound();
    timers().scheduleOnce("resume", 0.5f, [] {
        NQAD::showAD(true);
        director().popScene();
    });
}

void MiniGamePause::Restart() {
    playMiniGameButtonSound();
    // The pop comes first, so that the replacement takes the place of the game and not of this
    // screen.
    popNow();
    director().replaceScene(createMiniGameScene(gameId_));
}

void MiniGamePause::Quit() {
    playMiniGameButtonSound();
    popNow();
    MiniGameMainPage::returnFromGame();
}

void MiniGamePause::popNow() {
    // A pending close could still fall due in this step, and would pop a second scene.
    timers().unschedule("resume");
    director().popScene();
}
