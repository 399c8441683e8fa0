#pragma once

#include "minigames/breakout/BreakOutElement.h"
#include "minigames/breakout/BreakOutRules.h"

/// A pickup, hidden until it is dropped, or the rocket, which rides on the paddle until it is fired.
///
/// A game has one pickup of each kind and uses it up to three times. One that misses the paddle falls for
/// ever, so that kind does not come again.
class PropElement : public BreakOutElement {
public:
    PropElement(MiniGameBreakOutScene& game, PropKind kind);

    /// Falling or flying.
    bool isMoving() const { return moving_; }

    bool hasDropsLeft() const { return dropsLeft_ > 0; }
    bool canDrop() const { return hasDropsLeft() && !moving_; }
    void dropFrom(engine::Vec2 position);

    void fire() { moving_ = true; }

private:
    void step() override;
    void fall();
    void RocketProcess();

    PropKind kind_;
    int dropsLeft_ = 3;
    bool moving_ = false;
};
