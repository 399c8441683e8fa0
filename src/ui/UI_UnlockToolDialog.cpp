/*
 * Charges the price and then hands the tool to the delegate.
 */
#include "ui/UI_UnlockToolDialog.h"

void UI_UnlockToolDialog::purchase() {
    chargePrice();
    if (delegate_) delegate_->onToolPurchaseSucceeded(tool_);
}
