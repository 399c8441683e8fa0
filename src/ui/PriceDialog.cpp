#include "ui/PriceDialog.h"

#include "core/GameDataService.h"
#include "ui/DialogFrame.h"
#include "ui/UI_NotEnoughDialog.h"

void PriceDialog::chargePrice() const {
    gameData().spendCoins(price_);
}

void PriceDialog::tryPurchase() {
    const bool affordable = gameData().getCurrentCoins() >= price_;
    if (affordable) purchase();
    closeDialog(this);
    if (!affordable) openDialog(UI_NotEnoughDialog::create(true), notEnoughZ_);
}

void PriceDialog::clickClose() {
    closeDialog(this);
}
