/*
 * Sells a full energy meter: it charges the price and then fills the meter itself, without a
 * delegate.
 */
#include "ui/UI_EnergyNotEnoughDialog.h"

#include "core/GameDataService.h"

bool UI_EnergyNotEnoughDialog::init() {
    showOffer("kvt_ui_wz_6.png", kTablet);
    return true;
}

void UI_EnergyNotEnoughDialog::purchase() {
    chargePrice();
    gameData().fillTiliFullByTiLiYaoPian();
}
