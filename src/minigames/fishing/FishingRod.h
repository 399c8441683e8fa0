#pragma once

#include "engine/scene/Sprite.h"

/// The line and its hook. They swing like a pendulum until they are cast; then the line runs out at that
/// angle, and is reeled in once the hook has caught something or left the window.
class FishingRod : public engine::Object {
public:
    /// Adds both sprites to `layer`. `speed` is how many heights of its picture the line runs in a frame.
    FishingRod(engine::Node& layer, engine::Vec2 pivot, float speed);

    /// One frame.
    void step();

    /// Does nothing unless the line is swinging.
    void cast();
    /// True when the hook is out, empty, and touches `thing`.
    bool canHook(const engine::Node& thing) const;
    /// Reels in with a catch, at that share of the full speed.
    void haul(float pace);

    bool isReeling() const { return state_ == State::Reeling; }
    bool isCarrying() const { return carrying_; }
    const engine::Sprite& hook() const { return *hook_; }

private:
    enum class State { Swinging, Casting, Reeling };

    void swing();
    void runOut();
    void reelIn();
    void placeSprites();

    engine::Ref<engine::Sprite> line_;
    engine::Ref<engine::Sprite> hook_;
    State state_ = State::Swinging;
    /// Clockwise degrees from straight down, and their change in a frame of swinging.
    float angle_ = 0;
    float swingStep_ = 1;
    /// In heights of the line's picture.
    float length_ = 25;
    float speed_;
    float pace_ = 1;
    /// Reeling ends above this height, so a slanting cast leaves the line longer than a straight one.
    float restY_;
    bool carrying_ = false;
};
