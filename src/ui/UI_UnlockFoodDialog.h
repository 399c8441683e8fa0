#pragma once

#include "core/KVT_foodInfo.h"
#include "ui/Delegates.h"
#include "ui/UnlockDialog.h"

/// Puts a food on sale before its level. The dialog stores the food as unlocked; its delegate charges the
/// price.
class UI_UnlockFoodDialog : public UnlockDialog {
public:
    /// Null when the catalogue is empty.
    static UI_UnlockFoodDialog* create(int foodId);
    explicit UI_UnlockFoodDialog(const KVT_foodInfo& food);

    void setFoodPurchaseDelegate(UI_foodPurchaseDelegate* delegate) { delegate_ = delegate; }

private:
    void purchase() override;

    UI_foodPurchaseDelegate* delegate_ = nullptr;
    int foodId_;
};
