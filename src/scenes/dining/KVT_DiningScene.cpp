/*
 * Sets up the dining room: createScene attaches the layers to the scene, and init seats the
 * princess, lays the table and adds the shop and potion buttons. The food that is dragged lives on
 * the desk layer made here. A potion is offered either by its button or when a drag finds her
 * nearly full; both ways meet in offerPotion, and a purchase reports back through
 * onPurchasePotionSucceeded.
 */
#include "scenes/dining/KVT_DiningScene.h"

#include "core/GameSharedService.h"
#include "core/Notifications.h"
#include "core/Saving.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Menu.h"
#include "kit/Stagecraft.h"
#include "kit/WZBgLayer.h"
#include "scenes/dining/DiningPlaces.h"
#include "ui/DialogFrame.h"
#include "ui/UI_PurchasePotionDialog.h"

using namespace engine;

namespace {

constexpr char kVisitsKey[] = "Key_Tip_Dining";
constexpr int kPotionPrice = 300;

MenuItem* pulsingButton(std::string_view picture, float rest, MenuItem::Callback callback) {
    auto* button = ImageMenuItem::create(picture, picture, std::move(callback));
    button->setScale(0.1f);
    button->runAction(pulse(rest));
    return button;
}

}  // namespace

// The desk layer stands above the princess layer, so a food held to her mouth is drawn in front of
// her.
Scene* KVT_DiningScene::createScene() {
    auto* scene = Scene::create();
    auto* room = scene->addChild(create(), 100);
    scene->addChild(room->backgroundLayer_, 0);
    room->addTopBar(scene, 6);
    scene->addChild(room->overlayLayer_, 100);
    scene->addChild(room->adStripLayer_, 6);
    scene->addChild(room->buttonLayer_, 5);
    scene->addChild(room->princessLayer_, 2);
    scene->addChild(room->deskLayer_, 3);
    return scene;
}

bool KVT_DiningScene::init() {
    if (!DayRoomScene::init()) return false;

    // The steps below add to these layers, so they must exist first.
    createLayers();
    addBannerStrip(adStripLayer_);
    setTouchMode(TouchMode::Share);
    seatPrincess();
    layTable();
    observers().observe(notification::kCloseBuyFoodScene, [this] { onCloseBuyFoodsLayer(); });
    addPotionAndFoodMenu();
    gameShared().screenshotLayers = {backgroundLayer_, princessLayer_, deskLayer_};
    countVisit();
    return true;
}

void KVT_DiningScene::createLayers() {
    backgroundLayer_ = WZBgLayer::layerWithFile("ui_bg_eat_1.jpg");
    for (auto* layer : {&buttonLayer_, &adStripLayer_, &deskLayer_, &princessLayer_, &overlayLayer_}) {
        *layer = Layer::create();
    }
}

void KVT_DiningScene::seatPrincess() {
    const DiningSeat& seat = diningSeatOfAge(displayAge_);
    addPrincess(princessLayer_, 2, seat.y, seat.scale);
    addSprite(princessLayer_, "ui_bg_eat_2.png", {winSize_.width / 2, 312}, 1)->setAnchorPoint({0.5f, 0});
}

void KVT_DiningScene::layTable() {
    addSprite(deskLayer_, "cf_zz.png", {winSize_.width / 2, -175})->setAnchorPoint({0.5f, 0});
    addArrows();
    updateFoods();
}

void KVT_DiningScene::addPotionAndFoodMenu() {
    auto* shop = pulsingButton("kvt_ui_icon_4.png", 5, [this] { menuPurchaseFoodsItemCallback(); });
    auto* potion = pulsingButton("kvt_ui_icon_1.png", 7, [this] { menuPurchasePotionItemCallback(); });
    // In a window 640 wide, a shop button of 100 and a potion button of 80 get x 590 and 500, side
    // by side in the corner.
    shop->setPosition(winSize_.width - shop->getWidth() / 2, shop->getHeight() / 2);
    potion->setPosition(winSize_.width - shop->getWidth() - potion->getWidth() / 2, potion->getHeight() / 2);
    buttonLayer_->addChild(Menu::create({shop, potion}), 10);
}

// The first visit belongs to the tutorial, so the second is the first chance to feed her.
void KVT_DiningScene::countVisit() {
    // Stops at the largest int instead of wrapping round. A stored 1 becomes 2 and brings the
    // finger.
    const int visit = saturatingSum(store().getInt(kVisitsKey), 1);
    saveValue(kVisitsKey, visit);
    if (visit == 2) showFingerTip();
}

// Acts out the drag with a tap at the plate, a glide up to y 430 and a quick return, over and over
// until didStartMovingSprite removes the finger at the first real drag.
void KVT_DiningScene::showFingerTip() {
    fingerTip_ = deskLayer_->addChild(Sprite::create("ui_finger.png"), kFingerZ);
    const Vec2 start = placeSetting() + Vec2{fingerTip_->getWidth() * 0.4f, 0};
    fingerTip_->setPosition(start);
    fingerTip_->setScale(0.7f);
    fingerTip_->runAction(forever(sequence(fingerTap(), moveTo(0.5f, {start.x, 430}), moveTo(0.2f, start))));
}

void KVT_DiningScene::offerPotion(bool fromDrag) {
    auto* dialog = UI_PurchasePotionDialog::create(kPotionPrice, fromDrag);
    dialog->setPurchasePotionDelegate(this);
    openDialog(dialog, kDialogZ);
}

// A potion works the same whether the button or a drag led to it, so the flag is ignored.
void KVT_DiningScene::onPurchasePotionSucceeded(bool) {
    gameData().resetFanLiang();
}
