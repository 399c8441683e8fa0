/*
 * Shows the tablet offer, and on purchase charges the coins before it tells the delegate.
 */
#include "ui/UI_PurchaseTabletDialog.h"

bool UI_PurchaseTabletDialog::init() {
    showOffer("kvt_ui_wz_4.png", kTablet);
    return true;
}

void UI_PurchaseTabletDialog::purchase() {
    if (!delegate_) return;
    chargePrice();
    delegate_->onPurchaseTabletSucceeded();
}
