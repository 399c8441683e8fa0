/*
 * Picks the title by what led here, and on purchase charges the coins before it tells the
 * delegate.
 */
#include "ui/UI_PurchasePotionDialog.h"

bool UI_PurchasePotionDialog::init() {
    showOffer(fromDrag_ ? "kvt_ui_wz_1.png" : "kvt_ui_wz_3.png", kPotion);
    return true;
}

void UI_PurchasePotionDialog::purchase() {
    if (!delegate_) return;
    chargePrice();
    delegate_->onPurchasePotionSucceeded(fromDrag_);
}
