#pragma once

#include "tools/playtest/Playtest.h"

/// Drags the list that `node` is in until a finger can reach it, and taps it.
void scrollToAndTap(Playtest& game, const engine::Node* node);

/// In the hub: opens that game's instructions.
void pickMiniGame(Playtest& game, int gameId);

/// In a game that has just come on stage: sits out the count-down, or taps to start.
void beginPlay(Playtest& game);
