/*
 * Builds the level map and decides which care room opens from it. Two saved numbers drive it: the
 * newest level reached and the level where the marker last stood. The scroll view calls back for
 * one button per level and again when its opening scroll ends. If the marker lags behind by then,
 * it jumps to the newest level, and the end of the jump saves that level and opens its room. While
 * jumping_ is set, the level buttons and the right corner button open nothing.
 */
#include "scenes/map/KVT_MapScene.h"

#include <algorithm>

#include "bridge/NQAD.h"
#include "bridge/NQSpread.h"
#include "core/DisplayAge.h"
#include "core/GameDataService.h"
#include "core/GameSharedService.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "kit/WZBgLayer.h"
#include "kit/WZUtilities.h"
#include "scenes/map/MapLevelPositions.h"

using namespace engine;

namespace {

// Where the path enters the map, and the marker waits before the first visit.
constexpr Vec2 kPathStart{425, 0};

// A damaged save may hold any number for these two.
int newestLevel() {
    return std::clamp(gameData().getCurrentLevel(), 1, kLastLevel);
}

// Zero is a valid answer here and stands for the start of the path, as markerPlace shows.
int markerLevel() {
    return std::clamp(gameShared().getLevelHeadIn(), 0, kLastLevel);
}

// Which of the nine ages a level belongs to, counted from 1.
int ageNumber(int level) {
    return displayAgeIndexOfLevel(level) + 1;
}

bool isMilestone(int level) {
    return level == displayAgeOfLevel(level);
}

enum class Look { Locked = 1, Pressed, Normal };

std::string buttonPicture(int level, Look look) {
    const int number = static_cast<int>(look);
    // Each age has three pictures in a row: the third age pressed gives 3 * 2 + 2, so
    // map_nj_8.png, while a plain level pressed uses map_pt_2.png.
    return isMilestone(level) ? format("map_nj_%d.png", 3 * (ageNumber(level) - 1) + number)
                              : format("map_pt_%d.png", number);
}

void addNumber(Node* button, int level, std::string_view font) {
    addLabel(button, std::to_string(level), font, pointIn(button, 0.5f, 0.55f), 1);
}

Scene* openCareRoom(int level) {
    gameShared().setCurrentPlayLevel(level);
    Scene* room = createCareRoomScene();
    director().replaceScene(room);
    return room;
}

}  // namespace

Scene* KVT_MapScene::createScene() {
    auto* scene = Scene::create();
    scene->addChild(WZBgLayer::layerWithFile("ui_bg_sj.jpg"), -1);
    auto* map = scene->addChild(create(), 0);
    // init creates these two layers without a parent. They join the scene here, beside the map,
    // and their z order keeps the corner buttons above the scrolling map.
    scene->addChild(map->buttonLayer_, 2);
    scene->addChild(map->mapLayer_, 1);
    return scene;
}

bool KVT_MapScene::init() {
    if (!WZIAPScene::init()) return false;
    NQAD::showAD(false);
    gameShared().setCurrentPlayLevel(0);

    buttonLayer_ = Layer::create();
    mapLayer_ = Layer::create();
    setTouchMode(TouchMode::Share);
    initMapScrollView();
    addCornerButtons();
    return true;
}

void KVT_MapScene::initScrollView() {
    grid_ = {.cell = {304, 116}, .count = kLastLevel, .perRow = 1};
}

void KVT_MapScene::initMapScrollView() {
    // At a level that does not exist the meters hold nothing, and she could never play or grow again.
    gameData().setCurrentLevel(newestLevel());

    // The delegate methods answer from grid_, and the view asks them while it is being created.
    initScrollView();
    mapView_ =
        KVT_MapScrollView::showPopupScrollViewWithDelegate(this, mapLayer_, mapLevelPosition(newestLevel()));
    const std::string face = format("map_yb_%d.png", ageNumber(markerLevel()));
    marker_ = addSprite(mapView_->getMapNode(), face, markerPlace(markerLevel()), 3);
    marker_->setAnchorPoint({0.5f, 0});

    // When the opening point is already in view, no scroll runs and the view reports no end, so
    // the marker's jump has to be started from here.
    if (mapView_->checkIfCanMove()) scrollViewOnEnterActionEnd();
}

Vec2 KVT_MapScene::markerPlace(int level) const {
    // Table points count y down from the top: on a map 2900 high, level 1 at 2758 gives 142, plus
    // 40 to stand above the button's centre.
    return level == 0 ? kPathStart : mapView_->toMapSpace(mapLevelPosition(level)) + Vec2{0, 40};
}

void KVT_MapScene::addCornerButtons() {
    const Size window = windowSize();
    auto* left = addButton(buttonLayer_, "map_any_3.png", "map_any_4.png", {},
                           [this] { clickLeftMenuScrollViewCallback(); });
    left->setPosition(0.55f * left->getWidth(), window.height - left->getHeight() / 2);

    auto* right = left->getParent()->addChild(ImageMenuItem::create(
        "map_any_1.png", "map_any_2.png", [this] { clickRightMenuScrollViewCallback(); }));
    right->setPosition(window.width - 0.55f * right->getWidth(), left->getPositionY());
    addArrow(right);
}

void KVT_MapScene::addArrow(const Node* button) {
    const Vec2 tip = button->getPosition() - Vec2{0.2f * button->getWidth(), 0};
    auto* arrow = addSprite(buttonLayer_, "ui_mapjt_1.png", tip, 2);
    arrow->setAnchorPoint({0.8429752f, 0.6213592f});
    arrow->runAction(forever(
        animate({SpriteFrame::fromFile("ui_mapjt_1.png"), SpriteFrame::fromFile("ui_mapjt_2.png")}, 0.2f)));
}

MenuItem* KVT_MapScene::itemInScrollViewAtIndex(KVT_MapScrollView*, int index) {
    const int level = index + 1;
    const bool locked = level > newestLevel();
    auto* button =
        ImageMenuItem::create(buttonPicture(level, Look::Normal), buttonPicture(level, Look::Pressed),
                              [this](MenuItem* item) { selectCellInScrollItemMenuCallFunc(item); });
    button->setTag(level);
    button->setPosition(mapLevelPosition(level));
    if (locked) {
        button->setDisabledPicture(buttonPicture(level, Look::Locked));
        button->setEnabled(false);
    }

    // Milestones stay visible without a number. With newest level 8 and marker 7, plain levels 7
    // and 8 show their numbers, those below 7 are hidden, and those above 8 are numbered but
    // disabled.
    if (isMilestone(level)) return button;
    if (locked) {
        addNumber(button, level, "bmfonts/map_szh.fnt");
    } else if (level == newestLevel() || level == markerLevel()) {
        addNumber(button, level, "bmfonts/map_szb.fnt");
    } else {
        button->setVisible(false);
    }
    return button;
}

void KVT_MapScene::scrollViewOnEnterActionEnd() {
    if (markerLevel() >= newestLevel()) return loadCBSoon(this);

    jumping_ = true;
    marker_->runAction(sequence(wait(1), jumpTo(1, markerPlace(newestLevel()), 100, 3), wait(0.3f),
                                call([this] { jumpEndCallback(); })));
}

void KVT_MapScene::jumpEndCallback() {
    jumping_ = false;
    const int level = newestLevel();
    NQAD::logFlurryEvent("CurrentLevel:" + WZUtilities::convertIntToString(level));
    if (markerLevel() >= level) return;

    // Saved before the room opens, so the next visit finds the marker here and does not jump
    // again.
    gameShared().setLevelHeadIn(level);
    // The timer hangs on the new room, since this map is being replaced.
    loadCBSoon(openCareRoom(level));
}

void KVT_MapScene::loadCBSoon(Node* host) {
    host->timers().scheduleOnce("loadCB", 1, loadCB);
}

void KVT_MapScene::loadCB() {
    NQSpread::loadChartBoost(false);
}

void KVT_MapScene::selectCellInScrollItemMenuCallFunc(const MenuItem* button) {
    playButtonSound();
    // Opening a room during the jump would replace the map before jumpEndCallback has saved the
    // marker's level.
    if (!jumping_) openCareRoom(button->getTag());
}

void KVT_MapScene::clickLeftMenuScrollViewCallback() {
    playButtonSound();
    director().replaceScene(createTitleScene());
}

void KVT_MapScene::clickRightMenuScrollViewCallback() {
    playButtonSound();
    if (!jumping_ && mapView_->checkIfCanMove()) openCareRoom(newestLevel());
}

int KVT_MapScene::getFoodsTypeNum(int type) {
    return gameData().countFoodsOfType(type);
}
