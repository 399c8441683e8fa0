/*
 * Builds the panel shared by the dialogs that unlock something before its level: a button that
 * bears the price, a close button, and a title with the level on a star. Subclasses pass the price
 * and level to the constructor and do the buying in `purchase`.
 */
#include "ui/UnlockDialog.h"

#include <string>

#include "kit/Stagecraft.h"
#include "ui/DialogFrame.h"

using namespace engine;

UnlockDialog::UnlockDialog(int price, int unlockLevel)
    : PriceDialog(price, kFrontDialogZ), unlockLevel_(unlockLevel) {}

bool UnlockDialog::init() {
    const DialogFrame frame(this, "ui_gmdk.png");
    addButtons(frame);
    addTitle(frame);
    return true;
}

void UnlockDialog::addButtons(const DialogFrame& frame) {
    MenuItem* unlock =
        frame.button("ui_gmdj_1.png", "ui_gmdj_2.png", frame.middle(120), [this] { clickUnlock(); });
    Sprite* coin = unlock->addChild(Sprite::create("ui_gold.png"));
    // Measured from the right edge: on a button 300 wide, a coin 40 wide goes to 260, while the
    // price stands in the middle at 150.
    coin->setPosition(unlock->getWidth() - coin->getWidth(), 54);
    addLabel(unlock, std::to_string(price()), "bmfonts/ui_gmdj_sz.fnt", {unlock->getWidth() * 0.5f, 54});

    // Created without a place because the place depends on its own size: a button 100 wide on a
    // panel 600 wide goes to 600 - 35 = 565.
    MenuItem* close = frame.button("kvt_ui_gbbtn_1.png", "kvt_ui_gbbtn_2.png", {}, [this] { clickClose(); });
    close->setPosition(frame.panel()->getWidth() - 0.35f * close->getWidth(),
                       frame.panel()->getHeight() - 0.35f * close->getHeight());
    frame.addMenu({unlock, close});
}

void UnlockDialog::addTitle(const DialogFrame& frame) const {
    Sprite* star = addSprite(frame.addPicture("ui_gmwz_1.png", 410), "ui_xsts_gk_11.png", {232, 150});
    star->setScale(0.8f);
    // The label is a child of the star, so the two scales multiply: the digits appear at 0.8 * 0.8
    // = 0.64 of their size.
    addLabel(star, std::to_string(unlockLevel_), "bmfonts/ui_xsts_gk.fnt", star->getContentSize().center())
        ->setScale(0.8f);
}
