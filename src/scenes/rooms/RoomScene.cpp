/*
 * Sets up what the rooms have in common and routes events through it. `init` fixes the window size
 * and the display age, which `addBannerStrip` and `addPrincess` read, so it has to run first. The
 * princess reports to private listeners that log and then call the room's virtual hooks. The three
 * meter buttons end in `changeRoom`, which replaces the scene unless the room asked for is already
 * on show.
 */
#include "scenes/rooms/RoomScene.h"

#include <algorithm>
#include <functional>

#include "bridge/NQAD.h"
#include "core/DisplayAge.h"
#include "core/GameSharedService.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"

using namespace engine;

bool RoomScene::init() {
    if (!WZIAPScene::init()) return false;
    NQAD::showAD(true);
    winSize_ = windowSize();
    const int playLevel = gameShared().getCurrentPlayLevel();
    // Levels beyond `kLastLevel` count as the last one when her age is looked up.
    displayAge_ = displayAgeOfLevel(std::min(playLevel, kLastLevel));
    return true;
}

void RoomScene::onEnter() {
    WZIAPScene::onEnter();
    // `init` runs once, but a room is entered again when a scene pushed over it is popped, and the
    // food shop has hidden the banner by then.
    NQAD::showAD(true);
}

void RoomScene::addBannerStrip(Node* layer) const {
    auto* strip = addAcrossWindow(layer, "ui_ad.png");
    strip->setAnchorPoint({0, 1});
    strip->setPosition(0, winSize_.height);
}

void RoomScene::addPrincess(Node* layer, int z, float y, float scale) {
    princess_ = layer->addChild(KVT_Princess::createForAge(displayAge_), z);
    princess_->setScale(scale);
    princess_->setPosition(winSize_.width / 2, y);
    princess_->setStateStartListener(std::bind_front(&RoomScene::princessStateStartListener, this));
    princess_->setStateEndListener(std::bind_front(&RoomScene::princessStateEndListener, this));
    princess_->setEventListener(std::bind_front(&RoomScene::princessSpineEventListener, this));
    // Comes last, so that the listeners are in place when her first animation starts.
    princess_->changeStateWithCondition("cond_start_animation");
}

void RoomScene::princessStateStartListener(const std::string& state) {
    logLine("start: %s", state.c_str());
    toolActionStart(state);
}

void RoomScene::princessStateEndListener(const std::string& state) {
    logLine("end: %s", state.c_str());
    toolActionEnd(state);
}

void RoomScene::princessSpineEventListener(int track, const SkeletonEvent& event) {
    logSkeletonEvent(track, event);
    onPrincessEvent(event.name);
}

void RoomScene::addTopBar(Scene* scene, int z) {
    gameData().setCurrentTab(tab_);
    topBar_ = scene->addChild(KVT_CommonTopBarLayer::create(this, true), z);
}

Rect RoomScene::getSlotBoxRectByParentNode(std::string_view slot, const Node* parent) const {
    return princess_->slotBox(slot, *parent);
}

void RoomScene::onTopBarClickAddKaiXinDu() {
    changeRoom(GameDataService::tabTypeLookAfter, createCareRoomScene);
}

void RoomScene::onTopBarClickAddFanLiang() {
    changeRoom(GameDataService::tabTypeDining, createDiningRoomScene);
}

void RoomScene::onTopBarClickAddTiLi() {
    changeRoom(GameDataService::tabTypeSleep, createBedroomScene);
}

void RoomScene::changeRoom(GameDataService::tabType tab, Scene* (*createRoom)()) {
    if (tab == tab_) return;
    // Runs before the next room is built, so that silencing effects here cannot cut off sounds the
    // new room starts.
    willChangeRoom();
    director().replaceScene(createRoom());
}

void RoomScene::afterDataRefresh() {
    princess_->changeStateWithCondition("cond_to_normal");
}
