#pragma once

#include "minigames/framework/ParallaxFollow.h"

/// Keeps the bird a quarter of the way across the window, so that the player sees what is coming.
class BirdFollow : public ParallaxFollow {
public:
    static BirdFollow* create(engine::Node* bird, engine::Rect world, engine::Node* scenery) {
        return engine::make<BirdFollow>(bird, world, engine::Vec2{0.25f, 0.5f}, Backdrops{scenery});
    }
    using ParallaxFollow::ParallaxFollow;
};
