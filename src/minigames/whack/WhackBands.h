#pragma once

#include "minigames/whack/WhackWave.h"

/// Composes the waves of one play. The play falls into six bands of time, each with its own odds and its own
/// quota of special pictures, which is drawn at its first wave.
class WhackBands {
public:
    /// `seconds` is the time played so far, whatever clocks and bombs have done to the time left. A wave may
    /// be empty.
    WhackWave nextWave(int seconds);

private:
    void updateCurrentStep(int seconds);
    void resetStepNum();

    // The waves of bands 1 to 6. `roll`, from 0 to 999, decides how many pictures come.
    WhackWave init10To20Info(int roll) const;
    WhackWave init20To30Info(int roll) const;
    WhackWave init30To40Info(int roll) const;
    WhackWave init40To50Info(int roll) const;
    WhackWave init50To60Info(int roll) const;
    WhackWave init60To70Info(int roll) const;

    // What bands 2 and 3 share.
    WhackWave single(int percent) const;
    WhackWave pair() const;
    WhackWave crowd(int size, int doubles, int protectedCoins) const;

    int left(whackType type) const { return quota_[type] - placed_[type]; }
    bool isLeft(whackType type) const { return left(type) > 0; }

    int band_ = 0;
    /// Counting the one being composed.
    int wavesInBand_ = 0;
    WhackWave quota_;
    WhackWave placed_;
};
