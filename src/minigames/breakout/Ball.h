#pragma once

#include "minigames/breakout/BreakOutElement.h"

/// Flies at a steady speed, off the top and side walls. A bounce only ever mirrors its course.
class Ball : public BreakOutElement {
public:
    /// Sets off upwards, at a random slant.
    explicit Ball(MiniGameBreakOutScene& game);

    void reverseX() { velocity_.x = -velocity_.x; }
    void reverseY() { velocity_.y = -velocity_.y; }

    /// A lost ball stays in the game, hidden.
    void lose() { setVisible(false); }
    bool isLost() const { return !isVisible(); }

private:
    void step() override {
        if (!isLost()) SetBallPostion();
    }
    void SetBallPostion();

    /// In points a frame.
    engine::Vec2 velocity_;
};
