#pragma once

#include "engine/render/DrawList.h"
#include "tools/bench/Screens.h"

/// The game as a player runs it, as far as that goes without a display or a JVM: with sound, with every frame
/// drawn, and with no journal. It starts on a blank scene, with no picture decoded yet.
class Rig : public Playtest {
public:
    /// The player has reached `level`, has every tool and owns some of every food.
    explicit Rig(int level);
    ~Rig();

    /// Takes the player to a level that she has reached, as the map does.
    void selectLevel(int level);

    /// One whole scene change: builds the screen, switches to it, and draws its first frame.
    void show(const Screen& screen);

    /// Batches the current frame.
    const engine::DrawList& batch();
    /// Draws what was last batched, and waits until that is done.
    void render();

private:
    engine::DrawList list_;
};
