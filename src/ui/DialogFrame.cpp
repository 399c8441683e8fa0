/*
 * Gives dialogs a common look: a modal pop-up layer, a backdrop that darkens and a panel that
 * springs open. Constructing a DialogFrame hangs all three under the dialog, and its helpers then
 * fill the panel. openDialog and closeDialog put the finished dialog into the running scene and
 * take it out again.
 */
#include "ui/DialogFrame.h"

#include "core/DesignSize.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "kit/Stagecraft.h"
#include "kit/WZPopLayer.h"

using namespace engine;

void openDialog(Node* dialog, int z) {
    director().getRunningScene()->addChild(dialog, z);
}

void closeDialog(Node* dialog) {
    playButtonSound();
    dialog->removeFromParent();
}

Node* addDimmedBackdrop(Node* dialog, float fadeSeconds) {
    Node* popLayer = dialog->addChild(WZUI::WZPopLayer::createModal());
    // Starts fully transparent, so that the fade has something to darken from.
    Node* dimmer = popLayer->addChild(ColorLayer::create(kBlack, 0));
    dimmer->runAction(fadeTo(fadeSeconds, kDimmedOpacity));
    return dimmer;
}

// The panel goes into the dimmer's parent, the pop-up layer, so it is the dimmer's sibling and
// takes no part in its fade.
DialogFrame::DialogFrame(Node* dialog, std::string_view panelPicture, float fadeSeconds)
    : panel_(addSprite(addDimmedBackdrop(dialog, fadeSeconds)->getParent(), panelPicture,
                       {kSizeDevice.width * 0.5f, kSizeDevice.height * 0.45f})) {
    panel_->setScale(0.3f);
    panel_->runAction(scaleTo(0.2f, 1));
}

Sprite* DialogFrame::addPicture(std::string_view picture, float y) const {
    return addSprite(panel_, picture, middle(y));
}

Menu* DialogFrame::addMenu(std::initializer_list<MenuItem*> buttons) const {
    return panel_->addChild(Menu::create(buttons));
}

MenuItem* DialogFrame::button(std::string_view normal, std::string_view pressed, Vec2 position,
                              MenuItem::Callback callback) {
    MenuItem* item = ImageMenuItem::create(normal, pressed, std::move(callback));
    item->setPosition(position);
    return item;
}
