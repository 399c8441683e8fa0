/*
 * Shows the name and instructions of the chosen game until the start button is pressed. Half a
 * second after the press, the game's scene replaces this one.
 */
#include "minigames/framework/MiniGameReminder.h"

#include "bridge/NQAD.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "minigames/framework/MiniGameLaunch.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

// The argument is ignored: the id comes from globle_GameId when the layer is constructed. create()
// runs init(), which makes the top layer that initReminderLayer() fills.
Scene* MiniGameReminder::scene(int) {
    MiniGameReminder* layer = create();
    layer->initReminderLayer();
    return sceneWithTopBar("tsbg.png", layer, layer->topLayer_);
}

bool MiniGameReminder::init() {
    NQAD::showAD(false);
    topLayer_ = createTopLayer();
    return MiniGameBaseLayer::init();
}

void MiniGameReminder::initReminderLayer() {
    addNameBar();
    addInstructions();
}

void MiniGameReminder::addNameBar() {
    Sprite* bar = addTopBar(topLayer_, "bar1.png", 5);

    Sprite* ribbon = addCommonSprite(bar, "gamenamebar.png", {});
    ribbon->setPosition(ribbon->getWidth() / 2, bar->getHeight() / 2);
    // The id picks the picture: game 3 shows name3.png here and remind3.png in the panel.
    addCommonSprite(ribbon, format("name%d.png", gameId_), pointIn(ribbon, 0.5f, 0.5f));

    MenuItem* start = addCommonButton(bar, "start.png", "start1.png", {}, [this] { closeReminder(); });
    start->setPosition(bar->getWidth() - start->getWidth() / 2, bar->getHeight() / 2);
}

void MiniGameReminder::addInstructions() {
    Sprite* panel = addCommonSprite(topLayer_, "tsbar.png", designPoint(0.5f, 0.45f));
    addCommonSprite(panel, format("remind%d.png", gameId_), pointIn(panel, 0.5f, 0.5f))->setScale(0.9f);
}

void MiniGameReminder::closeReminder() {
    playMiniGameButtonSound();
    timers().scheduleOnce("launch", 0.5f, [this] { closeScene(); });
}

void MiniGameReminder::closeScene() const {
    // Replacing keeps the scene stack at the same depth, so leaving the game does not lead back to
    // these instructions.
    director().replaceScene(createMiniGameScene(gameId_));
}
