#pragma once

#include "engine/scene/Sprite.h"

class MiniGameFishingScene;

/// What fish and shells share: they live in the sea until they are hooked, hang on the hook while it is
/// reeled in, tumble into the boat and score there. Each is a child of its game, and goes on after the time
/// is up.
class FishingCatch : public engine::Sprite {
public:
    void update(float seconds) final;

protected:
    struct Traits {
        int points = 0;
        /// Share of the full speed at which it is reeled in.
        float pace = 1;
        /// How far below the hook's eye it hangs, in heights of the hook.
        float hang = 0;
        float scaleInBoat = 1;
    };

    FishingCatch(MiniGameFishingScene& game, std::string_view picture, Traits traits);

    /// One frame in the sea.
    virtual void live() = 0;
    /// Leaves the game, caught or not.
    virtual void leave() = 0;

    /// Gets caught if the hook can take it now, and says so.
    bool bite();
    MiniGameFishingScene& game() const { return game_; }

private:
    enum class State { Free, Hooked, Flying, Arrived };

    void hang();
    void flyToBoat();
    void land();

    MiniGameFishingScene& game_;
    Traits traits_;
    State state_ = State::Free;
};
