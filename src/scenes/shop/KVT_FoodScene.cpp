/*
 * Shows either the category cards or the food list of one category, using three layers that stay
 * while their contents are replaced. Each switch goes through `clearScreen` before new contents
 * are added. The list asks this scene for its cells, and `itemInScrollViewAtIndex` keeps each one
 * in `cells_`, where `cellOf` finds it again by food id after a purchase. A press on a card's
 * button either buys the food or opens the unlock dialog, which reports back through
 * `onFoodPurchaseSucceeded`.
 */
#include "scenes/shop/KVT_FoodScene.h"

#include <algorithm>

#include "bridge/NQAD.h"
#include "core/GameDataService.h"
#include "core/Notifications.h"
#include "engine/widgets/Menu.h"
#include "kit/Stagecraft.h"
#include "kit/WZBgLayer.h"
#include "ui/DialogFrame.h"
#include "ui/UI_NotEnoughDialog.h"
#include "ui/UI_PurchaseCoinsLayer.h"
#include "ui/UI_UnlockFoodDialog.h"

using namespace engine;

namespace {

struct Category {
    int id;
    const char* card;
    const char* pressedCard;
    const char* title;
};

// As they stand on the screen, two to a row.
constexpr Category kCategories[] = {
    {1, "ui_dl_1.png", "ui_dl_2.png", "ui_btl_2.png"},   // drinks
    {4, "ui_dl_7.png", "ui_dl_8.png", "ui_btl_5.png"},   // meals
    {5, "ui_dl_9.png", "ui_dl_10.png", "ui_btl_6.png"},  // sweets
    {2, "ui_dl_3.png", "ui_dl_4.png", "ui_btl_3.png"},   // fruit
    {3, "ui_dl_5.png", "ui_dl_6.png", "ui_btl_4.png"},   // veggies
};

// `foodId` must name a food the data service knows, since the result of the look-up is
// dereferenced at once.
const KVT_foodInfo& foodInfo(int foodId) {
    return *gameData().getFoodInfoByfoodIndex(foodId);
}

}  // namespace

Scene* KVT_FoodScene::createScene() {
    auto* scene = Scene::create();
    scene->addChild(WZBgLayer::layerWithFile("ui_bg_sj.jpg"), -1);
    // `create` has filled the three layers by now; they become siblings of the shop in the scene,
    // not its children.
    auto* shop = scene->addChild(create(), 0);
    scene->addChild(shop->mainLayer_, 1);
    scene->addChild(shop->listLayer_, 2);
    scene->addChild(shop->topLayer_, 3);
    return scene;
}

bool KVT_FoodScene::init() {
    if (!WZIAPScene::init()) return false;
    NQAD::showAD(false);
    for (auto* layer : {&mainLayer_, &listLayer_, &topLayer_}) *layer = Layer::create();
    setTouchMode(TouchMode::Share);
    initMainFoodsLayer();
    return true;
}

bool KVT_FoodScene::ifFoodUnLocked(int foodId) {
    return gameData().getCurrentLevel() >= foodInfo(foodId).getUnLockLevel() ||
           gameData().getIfFoodUnlockByCoins(foodId);
}

int KVT_FoodScene::getFoodsTypeNum(int category) {
    return gameData().countFoodsOfType(category);
}

void KVT_FoodScene::clearScreen() {
    for (Layer* layer : {mainLayer_, listLayer_, topLayer_}) layer->removeAllChildren();
    // Emptied together with the layers, since positions in `cells_` count from the first food of
    // the category on show.
    cells_.clear();
}

void KVT_FoodScene::initMainFoodsLayer() {
    initTopLayer("ui_btl_8.png", [this] { clickCloseMenuCallback(); });

    const Size window = windowSize();
    auto* menu = mainLayer_->addChild(Menu::create());
    for (int place = 0; const Category& category : kCategories) {
        auto* card = ImageMenuItem::create(category.card, category.pressedCard,
                                           [this, id = category.id] { clickFoodsMenuCallback(id); });
        const auto [width, height] = card->getContentSize();
        // Columns lie 0.6 card widths either side of the middle, and rows run downwards from 1.07
        // card heights above 45 % of the window's height. Place 3 has column 1 and row 1, so it
        // stands right of the middle at exactly 45 %; place 4 starts row 2 on the left.
        const int column = place % 2;
        const int row = place++ / 2;
        card->setPosition(window.width * 0.5f - 0.6f * width + column * 1.2f * width,
                          window.height * 0.45f + 1.07f * height - row * 1.07f * height);
        menu->addChild(card, 0, 100 + category.id);
    }
}

void KVT_FoodScene::initScrollView(int category) {
    // Set first, because the list asks for the number of cells and their foods while it is being
    // created.
    category_ = category;
    listLayer_->addChild(KVT_FoodsScrollView::showPopupScrollViewWithDelegate(this));
    // `category` must be an id from `kCategories`, as the title is read straight from the entry
    // found.
    initTopLayer(std::ranges::find(kCategories, category, &Category::id)->title,
                 [this] { clickBackMenuScrollViewCallback(); });
}

void KVT_FoodScene::initTopLayer(std::string_view title, MenuItem::Callback back) {
    const Size window = windowSize();
    auto* bar = addSprite(topLayer_, "ui_dt1.png", {window.width * 0.5f, window.height});
    bar->setAnchorPoint({0.5f, 1});
    bar->setScaleX(window.width / bar->getWidth());
    const float y = window.height - bar->getHeight() * 0.5f;

    auto* plaque = addSprite(topLayer_, "ui_btl_1.png", {window.width * 0.43f, y});
    plaque->setScale(0.8f);
    addSprite(plaque, title, plaque->getContentSize().center());

    auto* backButton = addButton(topLayer_, "ui_left_1.png", "ui_left_2.png", {}, std::move(back));
    backButton->setPosition(backButton->getWidth() * 0.5f, y);
    backButton->setScale(0.8f);

    coinPanel_ = topLayer_->addChild(CoinPanel::create([this] { clickAddCoins(); }), 2);
    coinPanel_->setPosition(window.width - coinPanel_->getWidth() / 2, y);
}

Node* KVT_FoodScene::itemInScrollViewAtIndex(KVT_FoodsScrollView*, int index) {
    // Indexes have to arrive in rising order from 0, because a cell is appended, not placed. In
    // category 4 index 2 is food 41 + 2 = 43 and lands at `cells_[2]`, where `cellOf(43)` looks
    // for it.
    const int foodId = firstFoodId() + index;
    const int owned = gameData().getFoodNumByfoodIndex(foodId);
    return cells_.emplace_back(
        FoodCell::create(foodInfo(foodId), owned, ifFoodUnLocked(foodId),
                         [this, foodId] { selectCellInScrollItemMenuCallFunc(foodId); }));
}

void KVT_FoodScene::clickFoodsMenuCallback(int category) {
    playButtonSound();
    clearScreen();
    initScrollView(category);
}

void KVT_FoodScene::clickBackMenuScrollViewCallback() {
    playButtonSound();
    clearScreen();
    initMainFoodsLayer();
}

void KVT_FoodScene::clickCloseMenuCallback() {
    playButtonSound();
    postNotification(notification::kCloseBuyFoodScene);
    director().popScene();
}

void KVT_FoodScene::clickAddCoins() {
    playButtonSound();
    openDialog(UI_PurchaseCoinsLayer::create(this), kDialogZ);
}

void KVT_FoodScene::selectCellInScrollItemMenuCallFunc(int foodId) {
    playButtonSound();
    // Asked anew at each press, so the same callback serves the card before and after it is
    // unlocked.
    if (ifFoodUnLocked(foodId)) {
        buy(foodId);
    } else {
        offerUnlock(foodId);
    }
}

void KVT_FoodScene::buy(int foodId) {
    const int price = foodInfo(foodId).getNeedCoins();
    if (gameData().getCurrentCoins() < price) {
        openDialog(UI_NotEnoughDialog::create(true), kFrontDialogZ);
        return;
    }
    gameData().addOneFoodByfoodIndex(foodId);
    gameData().spendCoins(price);
    // Comes after the food was added, so that the badge shows the new count.
    cellOf(foodId)->showOwned(gameData().getFoodNumByfoodIndex(foodId));
}

void KVT_FoodScene::offerUnlock(int foodId) {
    auto* dialog = UI_UnlockFoodDialog::create(foodId);
    dialog->setFoodPurchaseDelegate(this);
    openDialog(dialog, kUnlockFoodDialogZ);
}

void KVT_FoodScene::onFoodPurchaseSucceeded(int foodId) {
    gameData().spendCoins(foodInfo(foodId).getUnLockNowNeedCoins());
    cellOf(foodId)->unlock();
}
