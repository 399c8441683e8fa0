#pragma once

#include <optional>

#include "tools/playtest/Playtest.h"

/// Plays Brick Breaker by what the window shows. Call it, step a frame, and so on: it drags the paddle under
/// the lowest ball, fetches pickups while the balls are far up, and fires rockets at once.
///
/// A ball can circle for ever past the last bricks, so the bot lets it drop after a long time without a hit.
class BreakOutBot {
public:
    explicit BreakOutBot(Playtest& game) : game_(game) {}
    void operator()();

private:
    bool hasGivenUp();
    /// The centre of the lowest one above the floor.
    std::optional<engine::Vec2> lowest(std::initializer_list<const char*> pictures) const;
    void dragPaddleTowards(float x);

    Playtest& game_;
    std::vector<std::string> lastTexts_;
    int turnsWithoutHit_ = 0;
};
