#include "ui/PriceDialog.h"

#include "core/GameDataService.h"
#include "ui/DialogFrame.h"
#include "ui/UI_NotEnoughDialog.h"

void PriceDialog::chargePrice() const {
    gameData().spendCoins(price_);
}

void PriceDialog::tryPurchase() {
    if (gameData().getCurrentCoins() >= price_) {
        purchase();
        return closeDialog(this);
    }
    // A removed dialog lives to the end of the step, so its members may still be read once it is closed.
    if (opensNotEnoughFirst()) openDialog(UI_NotEnoughDialog::create(true), notEnoughZ_);
    closeDialog(this);
    if (!opensNotEnoughFirst()) openDialog(UI_NotEnoughDialog::create(true), notEnoughZ_);
}

void PriceDialog::clickClose() {
    closeDialog(this);
}
