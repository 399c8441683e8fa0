#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// A layer that makes the `MenuItem`s among its children pressable. It starts at (0, 0).
///
/// It claims a touch only on a visible, enabled item, follows the finger from item to item, and fires the
/// one under it on release. Disabling the menu or the item drops the press. Its opacity and tint pass to its
/// items and their pictures.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    static Menu* create(MenuItem* item) { return create({item}); }
    Menu() { setTouchMode(TouchMode::Swallow); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Lines the children up, centred on the menu's position: left to right, or top to bottom.
    void alignItemsHorizontally(float gap = 5);
    void alignItemsVertically(float gap = 5);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { dropPress(); }

    bool passesColorTo(const Node&) const override { return true; }

protected:
    void onExit() override { dropPress(); }

private:
    MenuItem* itemAt(Vec2 point) const;
    void press(MenuItem* item);
    void dropPress();
    void alignItems(Vec2 direction, float gap);

    Ref<MenuItem> pressed_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
