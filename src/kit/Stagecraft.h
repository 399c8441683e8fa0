#pragma once

#include <string_view>

#include "engine/actions/Action.h"
#include "engine/widgets/MenuItem.h"

// Small things that most screens do.

/// Adds a picture, centred on `position`.
engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 position, int z = 0);

/// Adds a picture along the bottom edge, stretched to the window's width.
engine::Sprite* addAcrossWindow(engine::Node* parent, std::string_view picture, int z = 0);

/// Adds a button, centred on `position`, in a menu of its own at the parent's origin. `z` is the menu's.
engine::ImageMenuItem* addButton(engine::Node* parent, std::string_view normal, std::string_view pressed,
                                 engine::Vec2 position, engine::MenuItem::Callback callback, int z = 0);

/// The click of the main game's buttons.
void playButtonSound();

/// Swells, shrinks and is back at full size within 0.4 s.
engine::Ref<engine::Action> bounce();
/// A quick bounce, then a rest, for ever: for buttons that ask to be pressed.
engine::Ref<engine::Action> pulse(float rest);
