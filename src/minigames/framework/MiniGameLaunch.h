#pragma once

#include "engine/scene/Layer.h"

/// A new play of the game with that id, 1 to 9; null for any other. Defined in app/, as the framework cannot
/// include the games.
engine::Scene* createMiniGameScene(int id);
