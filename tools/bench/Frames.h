#pragma once

#include "tools/bench/Screens.h"

/// Times are in milliseconds; all but `ownWork` are medians over the frames.
struct FrameFigures {
    /// Input, step, batching and drawing, waited for.
    double whole;
    /// The same batches handed straight to GL, waited for.
    double direct;
    /// Of those two, frame by frame.
    double ratio;
    /// Input, step and batching, at the 99th percentile.
    double ownWork;
    double drawCalls;
    double allocations;
};

/// Plays on the screen for twenty seconds of game time. A mini-game is measured only while it is running, and
/// begun again when it is lost.
FrameFigures measureFrames(const Screen& screen);
