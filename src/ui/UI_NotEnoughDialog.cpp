/*
 * Shows what is lacking, with `coins_` choosing both the picture and where the main button leads.
 * That button closes the dialog and then opens the coin store or replaces the scene with the
 * bedroom.
 */
#include "ui/UI_NotEnoughDialog.h"

#include "core/GameDataService.h"
#include "engine/scene/Director.h"
#include "kit/Screens.h"
#include "ui/DialogFrame.h"
#include "ui/UI_PurchaseCoinsLayer.h"

bool UI_NotEnoughDialog::init() {
    showCoinsNotEnoughDialog();
    return true;
}

void UI_NotEnoughDialog::showCoinsNotEnoughDialog() {
    const DialogFrame frame(this, "ui_jbuz_1.png");
    frame.addPicture("ui_jbuz_6.png", 474);
    frame.addPicture(coins_ ? "ui_wz_1.png" : "ui_wz_2.png", 324);
    frame.addMenu({
        frame.button("ui_tcba_5.png", "ui_tcba_6.png", frame.middle(108), [this] { clickGetCoins(); }),
        frame.button("ui_gban_1.png", "ui_gban_2.png", {530, 496}, [this] { clickClose(); }),
    });
}

void UI_NotEnoughDialog::clickGetCoins() {
    closeDialog(this);
    if (coins_) return openDialog(UI_PurchaseCoinsLayer::create(nullptr), kDialogZ);
    // The tab is set before the bedroom scene is created, so the new scene can already read it.
    gameData().setCurrentTab(GameDataService::tabTypeSleep);
    engine::director().replaceScene(createBedroomScene());
}

void UI_NotEnoughDialog::clickClose() {
    closeDialog(this);
}
