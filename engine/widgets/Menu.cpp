/*
 * Turns touches into presses on child items, and spaces children out in a row or column. Changes
 * of the pressed item go through `press`, which moves the selected flag along with it. `tracking_`
 * outlasts `pressed_`: a finger that slides off an item can still slide onto another.
 */
#include "engine/widgets/Menu.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) dropPress();
}

void Menu::alignItemsHorizontally(float gap) {
    alignItems({1, 0}, gap);
}

void Menu::alignItemsVertically(float gap) {
    alignItems({0, -1}, gap);
}

void Menu::alignItems(Vec2 direction, float gap) {
    const auto extent = [&](const Node& item) {
        return direction.x != 0 ? item.getWidth() * item.getScaleX() : item.getHeight() * item.getScaleY();
    };
    // Cancels the one gap too many. Widths 40 and 60 with a gap of 10 total 110, so the centres
    // land at -35 and 25.
    float total = -gap;
    for (const Node* item : children()) total += extent(*item) + gap;

    float edge = -total / 2;
    for (Node* item : children()) {
        item->setPosition(direction * (edge + extent(*item) / 2));
        edge += extent(*item) + gap;
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(enabled_ ? itemAt(touch.location) : nullptr);
    tracking_ = pressed_ != nullptr;
    return tracking_;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (tracking_) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    MenuItem* item = pressed_;
    // The item may have been disabled, hidden or removed since the last touch event; disabling
    // shows up as a lost selection.
    const bool fires = item && item->isSelected() && item->getParent() == this && item->isShown();
    dropPress();
    if (fires) item->activate();
}

MenuItem* Menu::itemAt(Vec2 point) const {
    // Backwards, so that the last child wins where items overlap.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && item->isShown() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_) return;
    if (pressed_) pressed_->setSelected(false);
    pressed_ = item;
    if (item) item->setSelected(true);
}

void Menu::dropPress() {
    press(nullptr);
    tracking_ = false;
}

}  // namespace engine
