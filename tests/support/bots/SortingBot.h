#pragma once

#include "tools/playtest/Playtest.h"

/// Plays Sort It by what the window shows: each call swipes the framed toy towards the box that shows it, and
/// waits until it has been put away.
class SortingBot {
public:
    explicit SortingBot(Playtest& game) : game_(game) {}
    void operator()();

    /// The middle of the frame, and a move from there that sorts the toy in it.
    engine::Vec2 frame() const;
    engine::Vec2 rightMove() const;

private:
    Playtest& game_;
};
