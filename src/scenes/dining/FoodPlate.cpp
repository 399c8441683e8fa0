/*
 * Builds a plate that carries a food icon as a menu item, with a badge on the icon for the count.
 * The constructor places the icon alone; initFoodsNumber has to be called for a number to appear,
 * and can be called again whenever the count changes.
 */
#include "scenes/dining/FoodPlate.h"

#include <string>

#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace {

constexpr int kBadgeTag = 100;
constexpr int kCountTag = 101;

}  // namespace

FoodPlate::FoodPlate(const KVT_HavefoodInfo& food, MenuItem::Callback tapped) : Sprite(kPicture) {
    setTag(food.getFoodId());

    auto* item =
        ImageMenuItem::create(food.getToolIconImgName(), food.getToolIconImgName(), std::move(tapped));
    // Plate, menu and item all carry the food's id as their tag.
    item->setTag(getTag());
    item->setPosition(getWidth() / 2, getHeight() * 0.9f);
    addChild(Menu::create(item), 0, getTag());
    food_ = item;
}

void FoodPlate::initFoodsNumber(int count) {
    // The label is a child of the badge and goes with it.
    if (Node* old = food_->getChildByTag(kBadgeTag)) old->removeFromParent();

    auto* badge = food_->addChild(Sprite::create("ui_szq.png"), 0, kBadgeTag);
    badge->setPosition(food_->getWidth() - badge->getWidth() * 0.7f,
                       food_->getHeight() - badge->getHeight() * 0.7f);

    auto* label =
        badge->addChild(BitmapLabel::create(std::to_string(count), "bmfonts/fnt.fnt"), 0, kCountTag);
    label->setPosition(badge->getContentSize().center() + Vec2{-2, 4});
    label->setScale(0.95f);
}
