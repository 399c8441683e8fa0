/*
 * Declares a dialog that offers the tablet at the caller's price and leaves its effect to a
 * delegate, which is to be set after `create` and before the player presses the button.
 */
#pragma once

#include "ui/Delegates.h"
#include "ui/RefillDialog.h"

/// Sells the bedroom's energy tablet. Without a delegate it sells nothing.
class UI_PurchaseTabletDialog : public RefillDialog {
public:
    static UI_PurchaseTabletDialog* create(int price) {
        return engine::makeAndInit<UI_PurchaseTabletDialog>(price);
    }
    explicit UI_PurchaseTabletDialog(int price) : RefillDialog(price) {}
    bool init() override;

    UI_PurchaseTabletDelegate* getPurchaseTabletDelegate() const { return delegate_; }
    void setPurchaseTabletDelegate(UI_PurchaseTabletDelegate* delegate) { delegate_ = delegate; }

private:
    void purchase() override;

    // Not owned, so it must stay alive as long as the dialog can call it.
    UI_PurchaseTabletDelegate* delegate_ = nullptr;
};
