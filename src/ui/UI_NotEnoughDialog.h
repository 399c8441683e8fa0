#pragma once

#include "engine/scene/Layer.h"

/// Says what the player is short of, and leads to where more can be had.
class UI_NotEnoughDialog : public engine::Layer {
public:
    /// With `coins` it leads to the coin store; without, it is about energy and leads to the bedroom.
    static UI_NotEnoughDialog* create(bool coins) { return engine::makeAndInit<UI_NotEnoughDialog>(coins); }
    explicit UI_NotEnoughDialog(bool coins) : coins_(coins) {}
    bool init() override;

private:
    void showCoinsNotEnoughDialog();
    void clickGetCoins();
    void clickClose();

    bool coins_;
};
