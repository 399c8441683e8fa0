#pragma once

#include <string_view>
#include <vector>

#include "kit/WZIAPScene.h"
#include "scenes/shop/FoodCell.h"
#include "scenes/shop/KVT_FoodsScrollView.h"
#include "ui/CoinPanel.h"
#include "ui/Delegates.h"

class BuyFoodsDelegate;

/// The food shop: a screen of five categories, each of which opens the list of its foods. It is pushed over
/// the dining room; leaving posts `kCloseBuyFoodScene` and pops it.
class KVT_FoodScene : public WZIAPScene,
                      public KVT_FoodsScrollViewDelegate,
                      public UI_foodPurchaseDelegate,
                      public UI_ToolPurchaseDelegate,
                      public UI_PurchaseCoinsDelegate {
public:
    static engine::Scene* createScene();
    static KVT_FoodScene* create() { return engine::makeAndInit<KVT_FoodScene>(); }
    bool init() override;

    /// Not owned, and never told anything: the dining room learns of purchases from the notification.
    void setDeleBuyFoodsDelegate(BuyFoodsDelegate* delegate) { buyFoodsDelegate_ = delegate; }

    /// On sale: her level has come, or it was unlocked early with coins.
    static bool ifFoodUnLocked(int foodId);
    static int getFoodsTypeNum(int category);

    bool onTouchBegan(const engine::Touch&) override { return true; }

    int numberOfCellInScrollView(KVT_FoodsScrollView*) override { return getFoodsTypeNum(category_); }
    int numberOfCellInARow(KVT_FoodsScrollView*) override { return 1; }
    engine::Size sizeOfCellInScrollView(KVT_FoodsScrollView*) override { return {304, 116}; }
    engine::Node* itemInScrollViewAtIndex(KVT_FoodsScrollView* list, int index) override;

    void onFoodPurchaseSucceeded(int foodId) override;
    void onPurchaseCoinsSucceeded() override { coinsChanged(); }
    void onFoodClosePurchaseCoins() override {}
    void onToolPurchaseSucceeded(engine::Node*) override {}
    void onToolClosePurchaseCoins() override {}
    void onClosePurchaseCoins() override {}

private:
    void clearScreen();
    void initMainFoodsLayer();
    void initScrollView(int category);
    void initTopLayer(std::string_view title, engine::MenuItem::Callback back);

    void clickFoodsMenuCallback(int category);
    void clickBackMenuScrollViewCallback();
    void clickCloseMenuScrollViewCallback() { clickBackMenuScrollViewCallback(); }
    void clickCloseMenuCallback();
    void clickAddCoins();
    void selectCellInScrollItemMenuCallFunc(int foodId);

    void coinsChanged() { coinPanel_->coinsChanged(); }
    void buy(int foodId);
    void offerUnlock(int foodId);

    /// A category's foods are numbered from here on without gaps, in the order of their cells.
    int firstFoodId() const { return category_ * 10 + 1; }
    FoodCell* cellOf(int foodId) const { return cells_.at(foodId - firstFoodId()); }

    engine::Ref<engine::Layer> mainLayer_, listLayer_, topLayer_;
    engine::Ref<CoinPanel> coinPanel_;
    BuyFoodsDelegate* buyFoodsDelegate_ = nullptr;
    int category_ = 0;
    std::vector<engine::Ref<FoodCell>> cells_;
};
