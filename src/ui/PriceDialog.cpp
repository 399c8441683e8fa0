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
    const bool first = opensNotEnoughFirst();
    const int z = notEnoughZ_;
    if (first) openDialog(UI_NotEnoughDialog::create(true), z);
    closeDialog(this);
    if (!first) openDialog(UI_NotEnoughDialog::create(true), z);
}

void PriceDialog::clickClose() {
    closeDialog(this);
}
