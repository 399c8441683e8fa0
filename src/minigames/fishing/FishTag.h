#pragma once

#include "minigames/fishing/FishingCatch.h"

/// A fish that crosses the sea once. When it has swum off or landed, the game gets a new one.
class FishTag : public FishingCatch {
public:
    /// Starts just outside the window, on a random course. Kinds 1 to 5 are small fish, 6 to 16 big ones.
    FishTag(MiniGameFishingScene& game, int kind);

    /// Turns it into a fast golden fish that gives five seconds. Its points and weight stay those of its
    /// kind.
    void makeSpecial();

private:
    void live() override;
    void leave() override;
    void onHooked();

    /// Of its kind's picture.
    float width_;
    /// Points a frame, negative to the left.
    float speed_ = 0;
    bool special_ = false;
};
