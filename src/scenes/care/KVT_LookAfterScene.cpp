/*
 * Sets up the room in which the princess is looked after. createScene attaches the room's layers
 * to the scene, and init fills them with the desk, the princess, the tools of her age, the tip
 * arrow and the mini-game button. What differs by age comes from one table row, looked up by
 * displayAge_, whose member pointers also lead a drag to the hit test of that age.
 */
#include "scenes/care/KVT_LookAfterScene.h"

#include <algorithm>

#include "core/DisplayAge.h"
#include "core/GameSharedService.h"
#include "core/SaveKeys.h"
#include "core/Saving.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "kit/Stagecraft.h"
#include "kit/WZBgLayer.h"
#include "kit/WZUtilities.h"

using namespace engine;

namespace {

// She starts out rested, but in need of food and play.
void startMetersOnFirstVisit() {
    // A stored time above zero means that the meters have run before, so a later visit leaves them
    // alone.
    if (store().getInt(savekey::kFanLiangTime) > 0) return;
    gameData().startMeterClocks();
    gameData().setCurrentTiLi(static_cast<float>(gameData().getMaxTiLiByLevelIndex(1)));
    // Five percent of the level 1 maximum: a maximum of 200 would start at 10.
    gameData().setCurrentFanLiang(static_cast<float>(gameData().getMaxFanLiangByLevelIndex(1)) * 0.05f);
    gameData().setCurrentKaiXinDu(static_cast<float>(gameData().getMaxKaiXinDuByLevelIndex(1)) * 0.05f);
}

}  // namespace

// create() runs init, which makes the layers, so they exist when they are attached here. They are
// siblings of the room, not its children, so these numbers set their depth: a tool on the desk
// layer passes in front of the princess, and the camera flash covers both.
Scene* KVT_LookAfterScene::createScene() {
    auto* scene = Scene::create();
    auto* room = scene->addChild(create(), 4);
    scene->addChild(room->backgroundLayer_, 0);
    scene->addChild(room->bannerLayer_, 6);
    scene->addChild(room->effectsLayer_, 5);
    scene->addChild(room->princessLayer_, 2);
    scene->addChild(room->deskLayer_, 3);
    room->addTopBar(scene, 4);
    return scene;
}

bool KVT_LookAfterScene::init() {
    if (!DayRoomScene::init()) return false;
    startMetersOnFirstVisit();
    // The way here through the pause menu and the map leaves the bedroom with the light still off.
    if (gameData().getIfSleepState()) gameData().wakeHerUp();

    // The steps below add to these layers. The princess has to be there before the growth effect
    // and the arrow, and the tools before updateToolsStatus goes through them.
    createLayers();
    addBannerStrip(bannerLayer_);
    setTouchMode(TouchMode::Share);
    addAcrossWindow(deskLayer_, age().desk);
    addPrincess(princessLayer_, 0, WZUtilities::isIpadShow() ? age().princessYOnIpad : age().princessY,
                age().princessScale);
    (this->*age().initTools)();
    showGrowthOnce();
    addTipArrow();
    addMiniGameButtonAndFinger();
    updateToolsStatus();
    gameShared().screenshotLayers = {backgroundLayer_, princess_};
    return true;
}

const KVT_LookAfterScene::Age& KVT_LookAfterScene::age() const {
    using Room = KVT_LookAfterScene;
    static constexpr Age kAges[] = {
        {1, "zg_zz_1.png", 1.0f, 200, 200, &Room::initTools_1, &Room::playLookAfter_1},
        {3, "zg_zz_1.png", 0.9f, 160, 160, &Room::initTools_3, &Room::playLookAfter_3},
        {6, "zg_zz_1.png", 0.9f, 60, 40, &Room::initTools_6, &Room::playLookAfter_6},
        {12, "zg_zz_2.png", 1.0f, 50, 20, &Room::initTools_12, &Room::playLookAfter_12},
        {18, "zg_zz_2.png", 1.0f, 130, 120, &Room::initTools_18, &Room::playLookAfter_18},
        {22, "zg_zz_3.png", 0.7f, 60, 40, &Room::initTools_22, &Room::playLookAfter_22},
        {26, "zg_zz_4.png", 0.7f, 120, 100, &Room::initTools_26, &Room::playLookAfter_26},
        {29, "zg_zz_5.png", 0.7f, 140, 120, &Room::initTools_29, &Room::playLookAfter_29},
        {30, "zg_zz_5.png", 0.6f, 40, 20, &Room::initTools_30, &Room::playLookAfter_30},
    };
    static_assert(std::ranges::equal(kAges, kDisplayAges, {}, &Age::displayAge));
    // displayAge_ must be one of kDisplayAges; the assertion above makes sure at compile time that
    // each of those has its row.
    return *std::ranges::find(kAges, displayAge_, &Age::displayAge);
}

void KVT_LookAfterScene::createLayers() {
    backgroundLayer_ = WZBgLayer::layerWithFile(format("ui_bg_age_%d.jpg", displayAge_));
    for (auto* layer : {&effectsLayer_, &bannerLayer_, &deskLayer_, &princessLayer_}) {
        *layer = Layer::create();
    }
}

// Rows are appended in table order, and deskTool finds a tool by the last two digits of its tag:
// tag 701 is tools_[1]. A row must therefore stand at the place its tag names.
void KVT_LookAfterScene::initTools(int displayAge) {
    for (const CareTool& row : careToolsOfAge(displayAge)) tools_.emplace_back(row, *deskLayer_, *this);
}

// A level that does not bring a new look shows that she has grown all the same.
void KVT_LookAfterScene::showGrowthOnce() {
    const int level = gameShared().getCurrentPlayLevel();
    const std::string shownKey = format("Scale_People_Age_%d", level);
    // With displayAge_ 6, level 6 stops here and level 7 goes on, but only once, as the key
    // carries the level.
    if (level <= displayAge_ || level > kLastLevel || store().getBool(shownKey)) return;

    saveValue(shownKey, true);
    princess_->setScale(age().princessScale * 0.85f);
    princess_->runAction(scaleTo(0.3f, age().princessScale));
}

// Pulses all the time, even while hidden; the drag handlers only switch its visibility. As her
// child it takes positions in her own space.
void KVT_LookAfterScene::addTipArrow() {
    tipArrow_ = addSprite(princess_, "ui_jt_2.png", {110, 170}, 5);
    tipArrow_->setAnchorPoint({0, 0});
    tipArrow_->setOpacity(100);
    tipArrow_->setVisible(false);
    tipArrow_->runAction(forever(sequence(fadeTo(0.5f, 255), fadeTo(0.5f, 100))));
}

void KVT_LookAfterScene::addMiniGameButtonAndFinger() {
    auto* button = addMiniGameButton(deskLayer_);
    button->setPosition(button->getWidth() * 0.5f, button->getHeight() * 0.6f);

    miniGameFinger_ = addSprite(deskLayer_, "ui_finger.png", button->getPosition(), kFingerZ);
    miniGameFinger_->setAnchorPoint({0, 1});
    miniGameFinger_->setScale(0.7f);
    miniGameFinger_->runAction(forever(sequence(scaleTo(0.2f, 0.5f), scaleTo(0.1f, 0.7f), wait(1))));

    scheduleCheckPlayMiniGameTip();
    timers().schedule("miniGameTip", 1, [this] { scheduleCheckPlayMiniGameTip(); });
}

// Once toys can add nothing, the mini-games are what is left to earn experience with.
void KVT_LookAfterScene::scheduleCheckPlayMiniGameTip() {
    miniGameFinger_->setVisible(!gameData().ifTiLiNotEnough() && isHappyEnough());
}

// IncreaseStrength asks the same question before it rewards a play, so the finger can appear just
// when toys stop paying.
bool KVT_LookAfterScene::isHappyEnough() {
    return isNearlyFull(gameData().getCurrentKaiXinDu(),
                        gameData().getMaxKaiXinDuByLevelIndex(gameData().getCurrentLevel()));
}
