#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

/// The plaque with the coin count and the add-coins button. It follows the balance by itself, also while its
/// scene is covered.
class CoinPanel : public engine::Sprite {
public:
    static CoinPanel* create(engine::MenuItem::Callback onAddCoins) {
        return engine::make<CoinPanel>(std::move(onAddCoins));
    }
    explicit CoinPanel(engine::MenuItem::Callback onAddCoins);

    /// Shows the stored balance, shrunk to fit.
    void coinsChanged();
    engine::MenuItem* getAddCoinsItem() const { return addCoinsItem_; }

private:
    engine::Label* coinsLabel_;
    engine::MenuItem* addCoinsItem_;
    float digitWidth_;
};
