#pragma once

#include "ui/PriceDialog.h"

class DialogFrame;

/// The look of the two dialogs that free something for coins before its level.
class UnlockDialog : public PriceDialog {
public:
    bool init() override;

protected:
    UnlockDialog(int price, int unlockLevel);

private:
    void addButtons(const DialogFrame& frame);
    void addTitle(const DialogFrame& frame) const;
    void clickUnlock() { tryPurchase(); }

    int unlockLevel_;
};
