#pragma once

#include "engine/base/Clock.h"
#include "minigames/framework/MiniGameUtil.h"

// The kinds of random draw that fill the sea.

/// 0, 0.1, ... up to that many tenths.
inline float randomTenths(int most) {
    return static_cast<float>(createRandomInt(0, most)) / 10;
}

/// One of seven evenly spaced x positions, clear of the window's sides.
inline float randomColumn() {
    return kMiniGameSizeDevice.width * static_cast<float>(createRandomInt(2, 8)) / 10;
}

inline int randomSecondsInFrames(int least, int most) {
    return createRandomInt(least, most) * engine::kStepsPerSecond;
}

/// Counts frames towards a random number of whole seconds, which is drawn anew for each round.
class RandomWait {
public:
    RandomWait(int leastSeconds, int mostSeconds) : least_(leastSeconds), most_(mostSeconds) { restart(); }

    void restart() { framesLeft_ = randomSecondsInFrames(least_, most_); }
    void tick() { --framesLeft_; }

    bool isDue() const { return framesLeft_ <= 0; }
    bool isOverdue() const { return framesLeft_ < 0; }

private:
    int least_;
    int most_;
    int framesLeft_ = 0;
};
