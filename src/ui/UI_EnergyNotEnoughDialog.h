#pragma once

#include "ui/RefillDialog.h"

/// Offers to fill her energy when it has run out.
class UI_EnergyNotEnoughDialog : public RefillDialog {
public:
    static constexpr int kPrice = 300;

    static UI_EnergyNotEnoughDialog* create() { return engine::makeAndInit<UI_EnergyNotEnoughDialog>(); }
    UI_EnergyNotEnoughDialog() : RefillDialog(kPrice) {}
    bool init() override;

private:
    void purchase() override;
};
