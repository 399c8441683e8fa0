#pragma once

#include "minigames/framework/ParallaxFollow.h"

/// Keeps the jumper a little below the middle of the window, on the way up and on the way down.
class BRFollow : public ParallaxFollow {
public:
    static BRFollow* create(engine::Node* jumper, engine::Rect world, Backdrops backdrops) {
        return engine::make<BRFollow>(jumper, world, engine::Vec2{0.5f, 0.4f}, std::move(backdrops));
    }
    using ParallaxFollow::ParallaxFollow;
};
