/*
 * Shows a panel with a close button and a column of two choices. Home replaces the scene with the
 * map. Share saves a picture of the chosen layers and passes its path to the native share sheet
 * from the callback.
 */
#include "ui/UI_PauseMenuLayer.h"

#include "bridge/NQSharers.h"
#include "core/GameSharedService.h"
#include "engine/scene/Director.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "kit/WZUtilities.h"
#include "ui/DialogFrame.h"

using namespace engine;

bool UI_PauseMenuLayer::init() {
    const DialogFrame frame(this, "ui_tk_mbk.png");
    addButton(frame.panel(), "ui_gban_1.png", "ui_gban_2.png", {535, 627}, [this] { goBack(); });

    Menu* choices = frame.addMenu({
        ImageMenuItem::create("ui_tk_home_1.png", "ui_tk_home_2.png", clickHomeCallback),
        ImageMenuItem::create("ui_tk_share_1.png", "ui_tk_share_2.png", clickShareCallback),
    });
    // The items are created without positions: this stacks them with a gap of 10, and the next
    // line moves the whole column to its place on the panel.
    choices->alignItemsVertically(10);
    choices->setPosition(frame.middle(310));
    return true;
}

void UI_PauseMenuLayer::clickHomeCallback() {
    playButtonSound();
    director().replaceScene(createMapScene());
}

void UI_PauseMenuLayer::clickShareCallback() {
    playButtonSound();
    WZUtilities::saveScreenToFile("screen.png", gameShared().screenshotLayers,
                                  [](const std::string& path) { NQSharers::showNativeShareUI("", path); });
}

void UI_PauseMenuLayer::goBack() {
    closeDialog(this);
}
