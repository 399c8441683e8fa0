#pragma once

#include "ui/Delegates.h"
#include "ui/UnlockDialog.h"

/// Frees a tool before its level. The dialog charges the price; its delegate stores the tool as unlocked.
class UI_UnlockToolDialog : public UnlockDialog {
public:
    /// `tool` is only handed back to the delegate.
    static UI_UnlockToolDialog* create(engine::Node* tool, int price, int unlockLevel) {
        return engine::makeAndInit<UI_UnlockToolDialog>(tool, price, unlockLevel);
    }
    UI_UnlockToolDialog(engine::Node* tool, int price, int unlockLevel)
        : UnlockDialog(price, unlockLevel), tool_(tool) {}

    void setToolPurchaseDelegate(UI_ToolPurchaseDelegate* delegate) { delegate_ = delegate; }

private:
    void purchase() override;

    UI_ToolPurchaseDelegate* delegate_ = nullptr;
    engine::Ref<engine::Node> tool_;
};
