#pragma once

#include "tools/bench/Screens.h"

/// Milliseconds from the call that builds a screen until its first frame has been drawn.
struct SceneChangeFigures {
    /// Straight from the title, so that even the pictures which it shares with other screens are new.
    double first;
    /// From the screen to itself, which includes taking the old one down.
    double again;
};

/// Medians over several processes.
SceneChangeFigures measureSceneChanges(const Screen& screen);
