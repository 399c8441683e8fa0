/*
 * Scrolls a world node against the movement of the followed node, by placing it at the fixed point
 * minus that node's position. Each seek calls `step`, which limits the result to the world
 * rectangle, if there is one.
 */
#include "engine/actions/Follow.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

// A world from 0 to 1000 in a window of 320 allows positions from -680 to 0, so -740 becomes -680.
// A world of 200 turns the limits round, 120 and 0, and is centred at 60.
float keepInside(float position, float worldStart, float worldEnd, float window) {
    const float lowest = window - worldEnd;
    const float highest = -worldStart;
    return lowest > highest ? (lowest + highest) / 2 : std::clamp(position, lowest, highest);
}

}  // namespace

Follow::Follow(Node* followed, std::optional<Rect> world)
    : Action(kEndless),
      followed_(followed),
      world_(world),
      window_(windowSize()),
      fixedPoint_(window_.center()) {}

void Follow::step() {
    if (getTarget() && !isWorldFullyCovered()) getTarget()->setPosition(worldPosition());
}

Vec2 Follow::worldPosition() const {
    const Vec2 wanted = fixedPoint_ - followed_->getPosition();
    if (!world_) return wanted;
    return {keepInside(wanted.x, world_->x, world_->maxX(), window_.width),
            keepInside(wanted.y, world_->y, world_->maxY(), window_.height)};
}

bool Follow::isWorldFullyCovered() const {
    return world_ && world_->width <= window_.width && world_->height <= window_.height;
}

}  // namespace engine
