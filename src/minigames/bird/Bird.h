#pragma once

#include "minigames/framework/PicturedSprite.h"

/// The hero of Little Bird. It glides level until `takeOff`; from then on it climbs while it is held and
/// falls when it is not, until it meets the ground. Speeds are in points a frame.
class Bird : public PicturedSprite {
public:
    static Bird* create() { return engine::make<Bird>(); }
    Bird();

    void update(float seconds) override;

    void takeOff();
    /// The ceiling ends a hold too: the finger must then be lifted and put down again.
    void setHeld(bool held) { held_ = held && obeys_; }
    /// For the rest of the play.
    void loseControl() { held_ = obeys_ = false; }
    /// A balloon's push.
    void kickUpwards();
    /// Sees stars and drops straight down.
    void knockOut();

    /// From the take-off to the ground, knocked out or not.
    bool isFlying() const { return state_ == State::Flying; }
    bool isKnockedOut() const { return speed_.x == 0; }
    bool isDown() const { return state_ == State::Down; }

private:
    enum class State { Gliding, Flying, Down };

    void YSpeedUpdate();
    void comfirmGameOver();

    engine::Vec2 speed_;
    State state_ = State::Gliding;
    bool held_ = false;
    bool obeys_ = true;
};
