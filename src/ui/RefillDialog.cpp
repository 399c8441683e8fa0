/*
 * Builds the panel that the refill dialogs share: a title, a picture of the item, its price and
 * two buttons. A subclass calls `showOffer` from its `init` with its own title and item. The get
 * button then runs `tryPurchase` of the base, which comes back to the subclass through `purchase`.
 */
#include "ui/RefillDialog.h"

#include "kit/Stagecraft.h"
#include "ui/DialogFrame.h"

using namespace engine;

RVImageLabelSpriteFormated* RefillDialog::fontCoinsNumber(RVImageLabelSpriteFileType fileType,
                                                          RVImageLabelSpriteTextAlignment alignment,
                                                          unsigned maxLength, unsigned remainder) {
    return RVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)
        ->withDigits("kvt_ui_szl_", 1);
}

RefillDialog::RefillDialog(int price) : PriceDialog(price, kDialogZ) {}

void RefillDialog::showOffer(std::string_view title, const Item& item) {
    const DialogFrame frame(this, "kvt_ui_tckt.png");
    Sprite* words = frame.addPicture(title, 0);
    // Keeps the top edge of the title at 580 whatever its height: a picture 60 high goes to 550.
    words->setPositionY(580 - words->getHeight() / 2);
    frame.addPicture(item.picture, item.y)->setScale(item.scale);
    addPrice(frame.panel(), item.priceY);
    frame.addMenu({
        frame.button("kvt_ui_get_1.png", "kvt_ui_get_2.png", frame.middle(83), [this] { clickGetCoins(); }),
        frame.button("kvt_ui_gbbtn_1.png", "kvt_ui_gbbtn_2.png", {532, 659}, [this] { clickClose(); }),
    });
}

void RefillDialog::addPrice(Node* panel, float y) const {
    const Sprite* coin = addSprite(panel, "kvt_ui_gold.png", {220, y});
    auto* label = panel->addChild(
        fontCoinsNumber(RVImageLabelSpriteFileType::File, RVImageLabelSpriteTextAlignment::Left));
    // Anchored at the left edge, so a longer price grows to the right, away from the coin.
    label->setAnchorPoint({0, 0.5f});
    label->setText(std::to_string(price()));
    label->setPosition(coin->getBoundingBox().maxX(), y);
}
