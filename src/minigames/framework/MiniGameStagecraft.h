#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameUtil.h"

// Small things that most mini-game screens do.

/// The point at fractions of the design size.
engine::Vec2 designPoint(float x, float y);

/// Frames for `animate`, from the folder that one of `MiniGameUtil`'s path functions names.
std::vector<engine::SpriteFrame> framesOf(std::string (*path)(std::string_view),
                                          std::initializer_list<std::string_view> files);

// From here on, names are those of files in the framework's own folder.

void playCommonSound(std::string_view file);
void playMiniGameButtonSound();

/// A whole screen: its background at z 0, its layer at z 1 and the layer with its top bar at z 4.
engine::Scene* sceneWithTopBar(std::string_view background, engine::Node* layer, engine::Node* topLayer);
/// An empty layer, pushed against the top of the window.
engine::Layer* createTopLayer();
/// Adds a bar as wide as the window, its upper edge `drop` below the window's.
engine::Sprite* addTopBar(engine::Node* layer, std::string_view picture, int z, float drop = 0);

engine::Sprite* addCommonSprite(engine::Node* parent, std::string_view picture, engine::Vec2 position,
                                int z = 0);
engine::ImageMenuItem* addCommonButton(engine::Node* parent, std::string_view normal,
                                       std::string_view pressed, engine::Vec2 position,
                                       engine::MenuItem::Callback callback);
/// `digits` is the prefix of the ten pictures, which stand on `position`.
MiniGameImageLabelSprite* addNumber(
    engine::Node* parent, std::string_view digits, int number, engine::Vec2 position,
    MiniGameImageLabelSpriteTextAlignment alignment = MiniGameImageLabelSpriteTextAlignment::Left);
