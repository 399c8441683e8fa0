#pragma once

#include <string_view>

#include "engine/widgets/MenuItem.h"

// The look that the mini-games' pop-ups share.

/// Makes `overlay` modal, and darkens what lies below it. Returns the layer to put the panel on.
engine::Node* addPopUpBackdrop(engine::Node* overlay);

/// Adds a panel that grows from `startScale` to its full size in the middle of the window.
engine::Sprite* addPanel(engine::Node* backdrop, std::string_view picture, float startScale = 0.3f,
                         float delay = 0);

/// Adds the cross in the panel's top right corner.
void addCloseButton(engine::Node* panel, engine::MenuItem::Callback callback);
