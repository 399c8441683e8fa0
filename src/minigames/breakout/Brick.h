#pragma once

#include "minigames/breakout/BreakOutElement.h"

/// Breaks at the first touch of a ball or of a flying rocket, for one point.
class Brick : public BreakOutElement {
public:
    /// `picture` is 1 to 5.
    Brick(MiniGameBreakOutScene& game, int picture);

private:
    void step() override;
    void CreateProp();
    void HitRockrt();
};
