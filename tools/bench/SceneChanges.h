#pragma once

#include "tools/bench/Screens.h"

/// Milliseconds from the call that builds a screen until its first frame has been drawn.
struct SceneChangeFigures {
    /// With none of its pictures decoded, not even those that it shares with other screens.
    double first;
    /// From the screen to itself, which includes taking the old one down.
    double again;
};

/// Medians over several processes.
SceneChangeFigures measureSceneChanges(const Screen& screen);
