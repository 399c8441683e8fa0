#pragma once

#include "core/KVT_foodInfo.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"

/// One food's card in the shop: what it is, what it gives, how many the player owns, and one button, which
/// buys it or, while it is locked, offers to unlock it. The card and its button have the food's id as tag.
class FoodCell : public engine::Sprite {
public:
    using Callback = engine::MenuItem::Callback;

    static FoodCell* create(const KVT_foodInfo& food, int owned, bool unlocked, Callback pressed) {
        return engine::make<FoodCell>(food, owned, unlocked, std::move(pressed));
    }
    FoodCell(const KVT_foodInfo& food, int owned, bool unlocked, Callback pressed);

    /// The badge reads "99+" from 100 on.
    void showOwned(int count);
    /// Replaces the lock and its button by a buy button.
    void unlock();

private:
    void addValue(std::string_view icon, float y, int points);
    void addLockStar(int level);
    void addUnlockButton();
    /// `labelHeight` is where the coin and the price stand, as a fraction of the button's height.
    void addBuyButton(float labelHeight);
    engine::MenuItem* addCellButton(std::string_view normal, std::string_view selected);

    const int price_;
    const Callback pressed_;
};
