#pragma once

#include "minigames/breakout/BreakOutElement.h"

/// The paddle. A ball bounces off its top; one that meets its side is lost.
class Plate : public BreakOutElement {
public:
    explicit Plate(MiniGameBreakOutScene& game) : BreakOutElement(game, "hengtiao.png") {}

    /// Stops at the side walls.
    void slideBy(float distance);

private:
    void step() override;
};
