#pragma once

#include <vector>

#include "engine/actions/Follow.h"
#include "engine/scene/Node.h"

/// The camera of the scrolling games. It keeps `hero` at `spot`, given in fractions of the window, and moves
/// the backdrops a quarter as far as the world, which makes them look distant.
class ParallaxFollow : public engine::Follow {
public:
    using Backdrops = std::vector<engine::Ref<engine::Node>>;

    ParallaxFollow(engine::Node* hero, engine::Rect world, engine::Vec2 spot, Backdrops backdrops);

    /// Runs on the world node, and places it at once so that the first frame is right.
    void startOn(engine::Node* world);
    void step() override;

private:
    Backdrops backdrops_;
};
