/*
 * Builds the title screen and wires its buttons to the map, the music setting, the mini games and
 * the promotions. The buttons are spread over five layers, which `init` creates before the `add`
 * methods fill them and `scene` then stacks beside the title itself. Entrances are actions started
 * while the screen is built. The music switch keeps no state of its own: `showMusicState` reads
 * the setting whenever the pictures have to change.
 */
#include "scenes/title/KVT_StartScene.h"

#include "bridge/NQAD.h"
#include "bridge/NQSpread.h"
#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "core/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/NineSliceButton.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "kit/WZ3190mSprite.h"
#include "kit/WZAddShortcut.h"
#include "kit/WZBgLayer.h"

using namespace engine;

Scene* KVT_StartScene::scene() {
    auto* scene = Scene::create();
    scene->addChild(WZBgLayer::layerWithFile("ui_bg_kj.jpg"), 0);
    auto* title = scene->addChild(create(), 1);
    // `create` has already filled these layers. The z-orders put the music layer on top at 4 and
    // the hidden one lowest of the five at 1.
    scene->addChild(title->titleLayer_, 3);
    scene->addChild(title->musicLayer_, 4);
    scene->addChild(title->hiddenLayer_, 1);
    scene->addChild(title->moreGamesLayer_, 2);
    scene->addChild(title->promotionLayer_, 3);
    return scene;
}

bool KVT_StartScene::init() {
    if (!WZIAPScene::init()) return false;
    NQAD::showAD(false);
    // Left through the pause menu with the light off, she slept until now.
    if (gameData().getIfSleepState()) gameData().wakeHerUp();
    gameShared().setCurrentPlayLevel(0);

    winSize_ = windowSize();
    for (auto* layer : {&titleLayer_, &musicLayer_, &hiddenLayer_, &promotionLayer_, &moreGamesLayer_}) {
        *layer = Layer::create();
    }
    addTitle();
    addPlayButton();
    addMusicSwitch();
    addMoreGamesButton();
    // The mini-game button is invisible, but its height still sets the row for the other two. The
    // portal button comes next because the shortcut button stands 140 to the left of it.
    const float bottomRow = addHiddenMiniGameButton()->getPositionY();
    const float portalX = addPortalButton(bottomRow)->getPositionX();
    addShortcutButton({portalX - 140, bottomRow});

    // Registered once `shortcutButton_` exists, since the handler uses it.
    observers().observe(notification::kHideAddShortcutMenu, [this] { hideAddShortcutMenu(); });
    return true;
}

void KVT_StartScene::addTitle() {
    auto* title = addSprite(titleLayer_, "ui_yw.png", winSize_.center() + Vec2{0, 340});
    title->setScale(0.01f);
    title->setOpacity(0);
    title->runAction(spawn(fadeIn(1), scaleTo(1, 1)));
}

void KVT_StartScene::addPlayButton() {
    const auto across = [this](double fraction) {
        return Vec2{static_cast<float>(fraction * winSize_.width), static_cast<float>(0.4 * winSize_.height)};
    };
    const auto start = [this] { toStart(); };
    // Starts beyond the right edge, at 1.2 window widths, and slides to 0.72 after a short wait.
    // In a window 640 wide that is from x = 768 to about 461.
    addButton(titleLayer_, "kvt_ui_start_1.png", "kvt_ui_start_2.png", across(1.2), start, 2)
        ->runAction(sequence(wait(0.3f), moveTo(0.5f, across(0.72))));
}

void KVT_StartScene::addMusicSwitch() {
    const auto toggle = [this] { toMusic(); };
    musicSwitch_ = addButton(musicLayer_, "", "", {}, toggle, 3);
    // Gives the button its pictures before its size is used to place it in the corner.
    showMusicState();
    musicSwitch_->setPosition(winSize_.width - 0.7f * musicSwitch_->getWidth(),
                              winSize_.height - 0.7f * musicSwitch_->getHeight());
}

void KVT_StartScene::showMusicState() {
    const bool on = gameShared().getIsPlayMusic();
    musicSwitch_->setNormalPicture(on ? "ui_music_1.png" : "ui_music_3.png");
    musicSwitch_->setSelectedPicture(on ? "ui_music_2.png" : "ui_music_4.png");
}

void KVT_StartScene::addMoreGamesButton() {
    auto* button = addButton(moreGamesLayer_, "ui_btnn_1.png", "ui_btnn_2.png", {}, [this] { toMore(); });
    button->setPosition(button->getWidth() / 2, winSize_.height - button->getHeight() / 2);
    button->runAction(pulse(2));
}

Node* KVT_StartScene::addHiddenMiniGameButton() {
    const auto openHub = [] { director().pushScene(createMiniGameHubScene()); };
    auto* button = addButton(hiddenLayer_, "pt_play4.png", "pt_play5.png", {}, openHub, 3);
    button->setPosition(button->getContentSize().center());
    // Hides the button through its parent; its position stays readable for `init`.
    button->getParent()->setVisible(false);
    return button;
}

Node* KVT_StartScene::addPortalButton(float y) {
    auto* button = NineSliceButton::create("ui_start.png", "ui_start1.png", [this] { open3190mClick(); });
    button->setPosition(winSize_.width - button->getWidth() / 2, y);
    button->setScale(0);
    // Pops up after a second, overshooting to full size before it settles at 0.8; the logo is a
    // child and scales along.
    button->runAction(sequence(wait(1), scaleTo(0.2f, 1), scaleTo(0.2f, 0.8f), wait(0.5f)));

    auto* logo = button->addChild(WZ3190mSprite::create(0, 0.4f * button->getWidth(), 1.4f));
    logo->setPosition(button->getContentSize().center());
    return promotionLayer_->addChild(button, 1);
}

void KVT_StartScene::addShortcutButton(Vec2 position) {
    constexpr std::string_view kPicture = "shortcut/add_2_screen.png";
    shortcutButton_ =
        addButton(promotionLayer_, kPicture, kPicture, position, [this] { openAddShortcutDiglog(); });
    shortcutButton_->setScale(0);
    shortcutButton_->setVisible(!WZAddShortcut::getInstance()->hasShortcut());
    // This entrance ends after 0.5 + 0.2 + 0.2 = 0.9 seconds, while the endless loop started
    // beside it waits 2 seconds before its first bounce, so the two do not overlap.
    shortcutButton_->runAction(sequence(wait(0.5f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
    shortcutButton_->runAction(forever(sequence(wait(2), bounce())));
}

void KVT_StartScene::hideAddShortcutMenu() {
    // Without this the endless bounce would go on while the button shrinks.
    shortcutButton_->stopAllActions();
    shortcutButton_->runAction(scaleTo(0.3f, 0));
}

void KVT_StartScene::toStart() {
    playButtonSound();
    director().replaceScene(createMapScene());
}

void KVT_StartScene::toMusic() {
    playButtonSound();
    // The setting is flipped first; the playback and the pictures below both follow its new value.
    gameShared().setIsPlayMusic(!gameShared().getIsPlayMusic());
    if (gameShared().getIsPlayMusic()) {
        audio::playMusic(kGameMusic, true);
    } else {
        audio::stopMusic();
    }
    showMusicState();
}

void KVT_StartScene::toMore() {
    playButtonSound();
    NQSpread::showMoreApp();
}

void KVT_StartScene::open3190mClick() {
    NQSpread::open3190mUrl();
}

void KVT_StartScene::openAddShortcutDiglog() {
    logLine("Display3190mInterstitial");
    WZAddShortcut::getInstance()->showDialog(true);
}
