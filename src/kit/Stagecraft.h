#pragma once

#include <cstdint>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"

// Small things that most screens do.

/// The opacity of the black layer between a screen and what asks for the player's attention.
inline constexpr std::uint8_t kDimmedOpacity = 150;

/// A new scene that holds just the layer.
engine::Scene* sceneHolding(engine::Node* layer, int z = 0);

/// The point at fractions of a node's size, in its own space.
engine::Vec2 pointIn(const engine::Node* node, float x, float y);

/// Adds a picture, centred on `position`.
engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 position, int z = 0);

/// Adds a picture along the bottom edge, stretched to the window's width.
engine::Sprite* addAcrossWindow(engine::Node* parent, std::string_view picture, int z = 0);

/// Adds a text in a bitmap font, centred on `position`.
engine::Label* addLabel(engine::Node* parent, std::string_view text, std::string_view font,
                        engine::Vec2 position, int z = 0);

/// Adds a button, centred on `position`, in a menu of its own at the parent's origin. `z` is the menu's.
engine::ImageMenuItem* addButton(engine::Node* parent, std::string_view normal, std::string_view pressed,
                                 engine::Vec2 position, engine::MenuItem::Callback callback, int z = 0);

/// The click of the main game's buttons.
void playButtonSound();

/// Swells, shrinks and is back at full size within 0.4 s.
engine::Ref<engine::Action> bounce();
/// A quick bounce, then a rest, for ever: for buttons that ask to be pressed.
engine::Ref<engine::Action> pulse(float rest);

/// One tap of a pointing finger, held for a second.
engine::Ref<engine::Action> fingerTap();
