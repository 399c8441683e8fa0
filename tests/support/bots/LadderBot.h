#pragma once

#include <algorithm>

#include "tools/playtest/Playtest.h"

/// Climbs the ladder of clouds by what is on screen. Each call is one hop: two clouds, unless a bomb lies
/// there.
class LadderBot {
public:
    static constexpr char kOneCloud[] = "MiniGames/JumpLadder/anniu3.png";
    static constexpr char kTwoClouds[] = "MiniGames/JumpLadder/anniu1.png";

    explicit LadderBot(Playtest& game) : game_(game) {}
    void operator()() { hop(isBombAhead(2) ? kOneCloud : kTwoClouds); }

    /// Taps the button and waits for the landing.
    void hop(const char* button) {
        game_.tap(button);
        game_.step(12);
    }

    engine::Vec2 climber() const {
        return game_.findByPrefix("MiniGames/JumpLadder/ren").front()->getPosition();
    }

private:
    bool isBombAhead(int clouds) const {
        const float x = climber().x + 124 * clouds;
        return std::ranges::any_of(
            game_.findAll("MiniGames/JumpLadder/zd.png"),
            [x](const engine::Node* bomb) { return std::abs(Playtest::centerOf(bomb).x - x) < 40; });
    }

    Playtest& game_;
};
