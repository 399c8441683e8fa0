#pragma once

#include "ui/Delegates.h"
#include "ui/RefillDialog.h"

/// Sells the dining room's potion, which makes her hungry again. Without a delegate it sells nothing.
class UI_PurchasePotionDialog : public RefillDialog {
public:
    /// `fromDrag`: she has just refused a food, rather than the player pressing the potion button.
    static UI_PurchasePotionDialog* create(int price, bool fromDrag) {
        return engine::makeAndInit<UI_PurchasePotionDialog>(price, fromDrag);
    }
    UI_PurchasePotionDialog(int price, bool fromDrag) : RefillDialog(price), fromDrag_(fromDrag) {}
    bool init() override;

    UI_PurchasePotionDelegate* getPurchasePotionDelegate() const { return delegate_; }
    void setPurchasePotionDelegate(UI_PurchasePotionDelegate* delegate) { delegate_ = delegate; }

private:
    void purchase() override;
    bool opensNotEnoughFirst() const override { return true; }

    UI_PurchasePotionDelegate* delegate_ = nullptr;
    bool fromDrag_;
};
