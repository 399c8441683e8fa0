#pragma once

#include <initializer_list>
#include <optional>

#include "minigames/framework/PicturedSprite.h"

/// The hero of Sky Bounce. It hops on the spot until it is armed, leaps when that hop lands, and from then on
/// only blocks keep it up. It leaves the window on one side to come back on the other. Speeds are in points a
/// frame.
class Jumper : public PicturedSprite {
public:
    static Jumper* create() { return engine::make<Jumper>(); }
    Jumper();

    void update(float seconds) override;

    void arm() { state_ = State::Armed; }
    void setHorizontalSpeed(float speed) { speed_.x = speed; }
    /// Off a block, which never slows it down.
    void bounce();

    /// From the leap until it has fallen out.
    bool isPlaying() const { return state_ == State::Playing; }
    /// It has dropped more than a window's height from the top of a jump, and moves no more.
    bool hasFallenOut() const { return state_ == State::FallenOut; }
    float verticalSpeed() const { return speed_.y; }
    /// The hops before the leap count too.
    int greatestHeight() const { return greatestHeight_; }

private:
    enum class State { Idle, Armed, Playing, FallenOut };

    void YSpeedUpdate();
    void comfirmGameOver();
    void hop();
    void land();
    void move();
    void showPoses(std::initializer_list<std::string_view> poses, float secondsEach);

    engine::Vec2 speed_;
    State state_ = State::Idle;
    /// Nothing while it rises.
    std::optional<float> fallStart_;
    int greatestHeight_ = 0;
};
