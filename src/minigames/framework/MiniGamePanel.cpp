/*
 * Provides the parts that pop-ups share: a modal backdrop that darkens, a panel that grows in the
 * middle of it, and a close button for the panel's top right corner.
 */
#include "minigames/framework/MiniGamePanel.h"

#include "engine/actions/Actions.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

Node* addPopUpBackdrop(Node* overlay) {
    Node* backdrop = MINIGAMEUI::MiniGamePopLayer::addModal(overlay);
    backdrop->runAction(fadeTo(0.3f, kDimmedOpacity));
    return backdrop;
}

Sprite* addPanel(Node* backdrop, std::string_view picture, float startScale, float delay) {
    Sprite* panel = addCommonSprite(backdrop, picture, designPoint(0.5f, 0.5f));
    panel->setScale(startScale);
    panel->runAction(sequence(wait(delay), scaleTo(0.3f, 1)));
    return panel;
}

void addCloseButton(Node* panel, MenuItem::Callback callback) {
    MenuItem* button = addCommonButton(panel, "x1.png", "x2.png", {}, std::move(callback));
    // Moved inwards by half its own size, so that the button's outer corner meets the panel's.
    button->setPosition(pointIn(panel, 1, 1) - button->getContentSize().center());
}
