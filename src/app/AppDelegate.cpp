/*
 * Takes the game from launch to the title scene and through its pauses. Launch sets up the
 * display, the overlay, the new player's gifts and the catalogues before the first scene is
 * created. Going to the background stops the animation, schedules a notification and records the
 * time; coming back reverses the first two, posts a refresh of the data and uses the recorded time
 * to decide on the shortcut dialog.
 */
#include "app/AppDelegate.h"

#include <algorithm>

#include "bridge/NQAD.h"
#include "bridge/NQSpread.h"
#include "core/DesignSize.h"
#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "core/Notifications.h"
#include "core/SaveKeys.h"
#include "core/Saving.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "kit/Screens.h"
#include "kit/WZAddShortcut.h"
#include "kit/WZUtilities.h"

using namespace engine;

namespace {

constexpr int kGiftCoins = 500;
constexpr int kGiftFoods[] = {11, 12};
constexpr int kGiftUnits = 3;
constexpr int kShortAbsenceSeconds = 45;

void loadAdvertisements() {
    NQAD::loadAD();
    NQAD::cacheInterstritial();
    NQSpread::saveStartGameFlurryEvent();
}

void setUpDisplay() {
    if (!director().getGLView()) director().setGLView(GLView::create("HelloWorld"));
    director().setAnimationInterval(1.0f / 60);

    GLView* view = director().getGLView();
    // Both sizes are set before any scene is created, so a scene that reads them while it is built
    // finds the final values.
    kSizeDevice = kMiniGameSizeDevice = designSizeForFrame(view->getFrameSize());
    view->setDesignResolutionSize(kSizeDevice);

    if (WZUtilities::isShowHighRetinaImages()) {
        files::addSearchPath("ipad");
    } else {
        director().setContentScaleFactor(0.5f);
    }
}

void installOverlayRoot() {
    Node* root = Node::create();
    director().setNotificationNode(root);
    // The director and the shared service get the same node, so what is added through either lands
    // in one overlay.
    gameShared().setNotificationRootNode(root);
}

/// Repeats at every launch until the care room has been entered, and a video or a purchase may have paid
/// by then: hence the balance is only ever raised.
void giveNewPlayerGifts() {
    if (store().getInt(savekey::kFanLiangTime) >= 1) return;
    // The counts are set, not added to, so a second launch leaves three of each food and not six.
    for (const int foodId : kGiftFoods) saveValue(savekey::foodCount(foodId), kGiftUnits);
    // A balance of 200 becomes 500, while one of 3000 stays.
    gameData().setCurrentCoins(std::max(gameData().getCurrentCoins(), kGiftCoins));
}

void loadCatalogues() {
    gameData().setFoodsArray(KVT_foodInfo::getFoodInfoArry());
    gameData().setLevelsInfosArray(KVT_levelInfo::getLevelInfoArry());
}

void startSound() {
    gameShared().preloadSoundEffect();
    audio::playMusic(kGameMusic, true);
}

}  // namespace

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::didFinishLaunching() {
    loadAdvertisements();
    setUpDisplay();
    installOverlayRoot();
    giveNewPlayerGifts();
    loadCatalogues();
    gameData().settleDebts();
    startSound();
    // A run that ended in the background never came through `willEnterForeground`, so its
    // notification may still be pending at launch.
    NQSpread::cancelPrincessNotification();
    director().runWithScene(createTitleScene());
    showAddShortcutDialog();
    return true;
}

void AppDelegate::didEnterBackground() {
    director().stopAnimation();
    logLine("Going to the background");
    NQSpread::schedulePrincessNotification();
    backgroundTime_ = wallClockSeconds();
    inBackground_ = true;
}

void AppDelegate::willEnterForeground() {
    // Without a preceding move to the background there is nothing to undo, so a stray call neither
    // restarts the animation nor offers the dialog again.
    if (!inBackground_) return;
    inBackground_ = false;
    director().startAnimation();
    logLine("Back in the foreground");
    NQSpread::cancelPrincessNotification();
    postNotification(notification::kRefreshData);
    showAddShortcutDialog();
}

void AppDelegate::showAddShortcutDialog() const {
    // At launch `backgroundTime_` is still 0, so the difference is the whole clock reading and the
    // dialog is offered. Later an absence of exactly 45 seconds still counts as short.
    if (wallClockSeconds() - backgroundTime_ > kShortAbsenceSeconds) {
        WZAddShortcut::getInstance()->showDialog(false);
    }
}
