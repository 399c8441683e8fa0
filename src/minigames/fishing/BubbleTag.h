#pragma once

#include "engine/scene/Sprite.h"

/// A bubble that rises from below the window and fades away short of the surface. It is only decoration.
class BubbleTag : public engine::Sprite {
public:
    /// Of a random size, place and speed; `unit` is the game's.
    BubbleTag(float seaTop, float unit);

    void update(float seconds) override;

private:
    float stopHeight_ = 0;
};
