#pragma once

#include "engine/scene/Layer.h"

/// A dialog that asks coins for something. The balance is read when the player presses the button, so coins
/// that arrive while it is open count.
class PriceDialog : public engine::Layer {
protected:
    /// `notEnoughZ` is where the not-enough dialog will lie.
    PriceDialog(int price, int notEnoughZ) : price_(price), notEnoughZ_(notEnoughZ) {}

    int price() const { return price_; }
    void chargePrice() const;

    /// Closes the dialog: after `purchase` when the coins suffice, and for the not-enough dialog otherwise.
    void tryPurchase();
    void clickClose();

private:
    virtual void purchase() = 0;
    /// Whether the not-enough dialog comes up before this one goes, rather than after.
    virtual bool opensNotEnoughFirst() const { return false; }

    int price_;
    int notEnoughZ_;
};
