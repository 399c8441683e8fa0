/*
 * Assembles the bedroom from layers that init() fills and runs its light and its tablet. The two
 * light buttons share one callback, which flips lightOn_, fades a black sheet, stores the sleep
 * state and tells the princess. The tablet opens a dialog whose success callback fills the energy.
 * The pointing finger depends on that energy, which is checked on entry and when a button turns
 * the light on.
 */
#include "scenes/bedroom/KVT_SleepScene.h"

#include <algorithm>

#include "bridge/NQAD.h"
#include "core/DisplayAge.h"
#include "core/GameSharedService.h"
#include "engine/actions/Actions.h"
#include "kit/Stagecraft.h"
#include "kit/WZBgLayer.h"
#include "ui/DialogFrame.h"
#include "ui/UI_PurchaseTabletDialog.h"
#include "ui/UI_SimpleLevelUpDialog.h"

using namespace engine;

namespace {

constexpr int kTabletPrice = 300;
constexpr std::uint8_t kNightOpacity = 150;
constexpr std::string_view kLampOn = "xx_td_2.png";
constexpr std::string_view kLampOff = "xx_td_1.png";

struct PlaceInBed {
    int displayAge;
    float scale;
    Vec2 position;  ///< from the middle of the bottom edge
};

constexpr PlaceInBed kPlacesInBed[] = {
    {1, 1.0f, {0, 210}},   {3, 1.0f, {0, 20}},    {6, 1.0f, {0, -80}},
    {12, 1.0f, {0, -60}},  {18, 1.5f, {0, -270}}, {22, 0.9f, {0, -270}},
    {26, 1.0f, {0, -280}}, {29, 1.0f, {0, -240}}, {30, 0.8f, {60, -310}},
};
// Stops the build if the rows differ from the display ages in number, value or order, since
// putHerToBed() dereferences its search result unchecked.
static_assert(std::ranges::equal(kPlacesInBed, kDisplayAges, {}, &PlaceInBed::displayAge));

bool isWornOut() {
    // The float divisor keeps the fraction: with a maximum of 200, an energy of 1 gives 0.5 and
    // counts as worn out, while 3 gives 1.5 and does not.
    const auto most = static_cast<float>(gameData().getMaxTiLiByLevelIndex(gameData().getCurrentLevel()));
    return gameData().getCurrentTiLi() / most * 100 < 1;
}

}  // namespace

Scene* KVT_SleepScene::createScene() {
    auto* scene = Scene::create();
    // create() has run init() by the time it returns, so the layers below exist. Their order
    // decides what the night dims: the sheet at 4 covers background, bed and table, while the
    // controls at 6 stay bright.
    auto* room = scene->addChild(create(), 100);
    scene->addChild(room->backgroundLayer_, 0);
    room->addTopBar(scene, 10);
    scene->addChild(room->uiLayer_, 6);
    scene->addChild(room->darkLayer_, 4);
    scene->addChild(room->bedLayer_, 2);
    scene->addChild(room->tableLayer_, 3);
    return scene;
}

bool KVT_SleepScene::init() {
    if (!RoomScene::init()) return false;
    // Has to precede the calls that fill the layers. Likewise addLightSwitch() precedes
    // pointAtSwitchIfTired(), which reads the switch's position.
    createLayers();
    addBannerStrip(uiLayer_);
    setTouchMode(TouchMode::Share);
    putHerToBed();
    addLightSwitch();
    pointAtSwitchIfTired();
    addAcrossWindow(tableLayer_, "zg_zz_1.png");
    addBottomButtons();
    gameShared().screenshotLayers = {backgroundLayer_, bedLayer_, darkLayer_};
    return true;
}

void KVT_SleepScene::createLayers() {
    backgroundLayer_ = WZBgLayer::layerWithFile("ui_bg_bed_1.jpg");
    for (auto* layer : {&darkLayer_, &uiLayer_, &tableLayer_, &bedLayer_}) *layer = Layer::create();
    darkness_ = darkLayer_->addChild(ColorLayer::create(kBlack, 0));
}

void KVT_SleepScene::putHerToBed() {
    addAcrossWindow(bedLayer_, "ui_bg_bed_2.png");
    const PlaceInBed& place = *std::ranges::find(kPlacesInBed, displayAge_, &PlaceInBed::displayAge);
    addPrincess(bedLayer_, 2, place.position.y, place.scale);
    // addPrincess() is given no x, so the sideways offset follows here; at age 30 she lies 60 to
    // the right of the middle.
    princess_->setPositionX(winSize_.width / 2 + place.position.x);
    if (hasBaby()) princess_->changeStateWithCondition("cond_to_sleep");
    // Added at 3, above the princess at 2, so that it covers her.
    addAcrossWindow(bedLayer_, "xx_bz.png", 3);
}

bool KVT_SleepScene::hasBaby() const {
    return displayAge_ == kDisplayAges.back();
}

void KVT_SleepScene::addLightSwitch() {
    lightSwitch_ = addButton(uiLayer_, kLampOn, kLampOn, {}, [this] { menuLightItemCallback(); });
    // The centre is 0.4 of the width from the edge, so a tenth of the switch hangs outside: at a
    // width of 100, 10 are cut off.
    lightSwitch_->setPosition(winSize_.width - 0.4f * lightSwitch_->getWidth(), 0.55f * winSize_.height);
}

void KVT_SleepScene::addBottomButtons() {
    auto* tablet = addButton(uiLayer_, "kvt_ui_icon_2.png", "kvt_ui_icon_2.png", {},
                             [this] { menuTabletItemCallback(); });
    auto* light = tablet->getParent()->addChild(
        ImageMenuItem::create("kvt_ui_icon_3.png", "kvt_ui_icon_3.png", [this] { menuLightItemCallback(); }));
    light->setPosition(winSize_.width - light->getWidth() / 2, 150);
    // The light's full width plus half its own makes the two buttons touch without a gap.
    tablet->setPosition(winSize_.width - light->getWidth() - tablet->getWidth() / 2, 150);
}

void KVT_SleepScene::pointAtSwitchIfTired() {
    if (!isWornOut()) return;
    // The finger is made once and then shown or hidden, so its endless tapping is not started a
    // second time.
    if (finger_) return finger_->setVisible(true);

    finger_ = uiLayer_->addChild(Sprite::create("ui_finger.png"), kFingerZ);
    finger_->setPosition(lightSwitch_->getPosition() -
                         Vec2{finger_->getWidth(), finger_->getHeight()} * 0.4f);
    // The negative x mirrors the picture.
    finger_->setScale(-0.7f, 0.7f);
    finger_->runAction(forever(fingerTap()));
}

void KVT_SleepScene::hideFinger() {
    if (finger_) finger_->setVisible(false);
}

void KVT_SleepScene::showLight(bool on) {
    lightOn_ = on;
    lightSwitch_->setPicture(on ? kLampOn : kLampOff);
    // Without this, a quick second tap would leave two fades pulling at the same opacity.
    darkness_->stopAllActions();
    darkness_->runAction(fadeTo(0.3f, on ? 0 : kNightOpacity));
}

void KVT_SleepScene::menuLightItemCallback() {
    showLight(!lightOn_);
    // showLight() has already flipped lightOn_, so from here on it holds the new state: light off
    // is stored as sleeping.
    gameData().setIfSleepState(!lightOn_);
    if (lightOn_) {
        pointAtSwitchIfTired();
        princess_->changeStateWithCondition("cond_light_on");
    } else {
        hideFinger();
        princess_->changeStateWithCondition("cond_light_off");
        timers().scheduleOnce("interstitial", 0.1f, [this] { loadADInterstitial(); });
    }
}

void KVT_SleepScene::onTopBarClickLight() {
    showLight(!lightOn_);
    if (lightOn_) princess_->changeStateWithCondition("cond_light_on");
    // Sent in both directions: after "cond_light_on" when the light comes on, before
    // "cond_light_off" when it goes out.
    princess_->changeStateWithCondition("cond_start_animation");
    if (!lightOn_) princess_->changeStateWithCondition("cond_light_off");
}

void KVT_SleepScene::loadADInterstitial() {
    NQAD::showInterstritial();
}

void KVT_SleepScene::menuTabletItemCallback() {
    auto* dialog = UI_PurchaseTabletDialog::create(kTabletPrice);
    dialog->setPurchaseTabletDelegate(this);
    openDialog(dialog, kDialogZ);
}

void KVT_SleepScene::onPurchaseTabletSucceeded() {
    gameData().fillTiliFullByTiLiYaoPian();
    hideFinger();
}

void KVT_SleepScene::levelUpSucceeded() {
    auto* banner = UI_SimpleLevelUpDialog::create();
    banner->setLevelUpDialogDelegate(this);
    openDialog(banner, kDialogZ);
}

void KVT_SleepScene::afterDataRefresh() {
    // The last age replaces the base class's handling altogether: a value of 0 picks the crying
    // sleep, anything above it the quiet one.
    if (!hasBaby()) return RoomScene::afterDataRefresh();
    const bool happy = gameData().getCurrentKaiXinDu() > 0;
    princess_->changeStateWithCondition(happy ? "cond_to_sleep" : "cond_to_sleepcry");
}
