/*
 * Builds a food's card from pictures and number labels and changes it in place afterwards. The
 * constructor lays out the fixed parts and ends with one of two buttons, depending on `unlocked`;
 * both go through `addCellButton`, which gives them the same tags and the same callback. Later
 * `showOwned` refreshes the badge and `unlock` swaps the buttons, each finding the old children by
 * tag.
 */
#include "scenes/shop/FoodCell.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/widgets/Menu.h"
#include "kit/Stagecraft.h"
#include "scenes/shop/KVT_FoodsScrollView.h"

using namespace engine;

namespace {

constexpr int kBadgeTag = 10;
constexpr int kLockStarTag = 50;
constexpr int kMostShown = 99;

}  // namespace

// The price and the callback are kept as members because `unlock` builds a new button after
// construction, when `food` is not at hand.
FoodCell::FoodCell(const KVT_foodInfo& food, int owned, bool unlocked, Callback pressed)
    : Sprite("ui_swl.png"), price_(food.getNeedCoins()), pressed_(std::move(pressed)) {
    // Must precede the buttons, which copy this tag.
    setTag(food.getFoodId());
    addSprite(this, food.getIconImgName(), {108, 116});
    addSprite(this, food.getFontImgName(), {102, 25});
    if (owned > 0) showOwned(owned);
    addValue("ui_jsx_11.png", 152, food.getSuppleFanLiang());
    addValue("ui_jsx_12.png", 70, food.getSuppleKaiXinDu());

    if (unlocked) {
        addBuyButton(0.55f);
    } else {
        addLockStar(food.getUnLockLevel());
        addUnlockButton();
    }
}

void FoodCell::showOwned(int count) {
    Node* badge = getChildByTag(kBadgeTag);
    if (!badge) {
        badge = addSprite(this, "ui_wps_12.png", {60, 172});
        badge->setTag(kBadgeTag);
    }
    // The badge is reused, so the previous number and plus sign have to go first.
    badge->removeAllChildren();

    // With 99 owned the badge shows a centred 99; with 100 it still shows 99, moved aside to make
    // room for the second picture.
    const bool tooMany = count > kMostShown;
    addLabel(badge, std::to_string(std::min(count, kMostShown)), "bmfonts/ui_wps.fnt",
             tooMany ? Vec2{25, 20} : badge->getContentSize().center());
    if (tooMany) addSprite(badge, "ui_wps_11.png", {56, 35});
}

void FoodCell::unlock() {
    // The old menu goes before the new one is added, because both carry `kMenuTag` and a look-up
    // by tag could not tell them apart.
    removeChild(getChildByTag(KVT_FoodsScrollView::kMenuTag));
    removeChild(getChildByTag(kLockStarTag));
    addBuyButton(0.5f);
}

void FoodCell::addValue(std::string_view icon, float y, int points) {
    // A food that does not raise this meter gets neither icon nor label.
    if (points <= 0) return;
    const Sprite* sign = addSprite(this, icon, {225, y});
    addLabel(this, format("+%d", points), "bmfonts/ui_jsx.fnt",
             sign->getPosition() + Vec2{sign->getWidth() * 1.5f, 0});
}

void FoodCell::addLockStar(int level) {
    auto* star = addSprite(this, "kvt_ui_djstar.png", {146, 78}, 2);
    star->setTag(kLockStarTag);
    addLabel(star, std::to_string(level), "bmfonts/ui_xsts_gk.fnt", star->getContentSize().center())
        ->setScale(0.4f);
}

void FoodCell::addUnlockButton() {
    auto* button = addCellButton("ui_wps_button_1.png", "ui_wps_button_1.png");
    button->setPosition(getWidth() - button->getWidth() * 0.5f + 50, getHeight() * 0.5f);
    button->setScale(0.8f);

    const Vec2 middle = button->getContentSize().center();
    addSprite(button, "ui_wps_button_2.png", middle);
    auto* glow = addSprite(button, "ui_wps_button_3.png", middle, -2);
    glow->runAction(forever(animate(
        {SpriteFrame::fromFile("ui_wps_button_3.png"), SpriteFrame::fromFile("ui_wps_button_4.png")}, 0.2f)));
}

void FoodCell::addBuyButton(float labelHeight) {
    auto* button = addCellButton("ui_buy_bg_1.png", "ui_buy_bg_0.png");
    button->setPosition(getWidth() - button->getWidth() * 0.55f, getHeight() * 0.5f);

    const float y = button->getHeight() * labelHeight;
    auto* coin = button->addChild(Sprite::create("ui_buy_12.png"));
    coin->setPosition(coin->getWidth() * 0.8f, y);
    addLabel(button, std::to_string(price_), "bmfonts/ui_buy.fnt", {button->getWidth() * 0.6f, y});
}

MenuItem* FoodCell::addCellButton(std::string_view normal, std::string_view selected) {
    auto* button = ImageMenuItem::create(normal, selected, pressed_);
    button->setTag(getTag());
    addChild(Menu::create(button), 0, KVT_FoodsScrollView::kMenuTag);
    return button;
}
