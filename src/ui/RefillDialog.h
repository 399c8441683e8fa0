#pragma once

#include <string_view>

#include "kit/RVImageLabelSpriteFormated.h"
#include "ui/PriceDialog.h"

/// The look of the three dialogs that sell a change of a meter: energy, tablet and potion.
class RefillDialog : public PriceDialog {
public:
    /// A label of the price digits.
    static RVImageLabelSpriteFormated* fontCoinsNumber(RVImageLabelSpriteFileType fileType,
                                                       RVImageLabelSpriteTextAlignment alignment,
                                                       unsigned maxLength = 0, unsigned remainder = 0);

protected:
    /// What is for sale, and the heights on the panel that suit its picture.
    struct Item {
        std::string_view picture;
        float y;
        float scale;
        float priceY;
    };
    static constexpr Item kTablet{"kvt_ui_sys.png", 360, 1, 226};
    static constexpr Item kPotion{"kvt_ui_yst.png", 340, 0.75f, 210};

    explicit RefillDialog(int price);
    void showOffer(std::string_view title, const Item& item);

private:
    void addPrice(engine::Node* panel, float y) const;
    void clickGetCoins() { tryPurchase(); }
};
