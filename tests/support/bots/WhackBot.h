#pragma once

#include "tools/playtest/Playtest.h"

/// Plays Coin Pop by what the window shows: each call taps one picture that is clear of its pot and is not a
/// bomb, and rests for a quarter of a second.
class WhackBot {
public:
    explicit WhackBot(Playtest& game) : game_(game) {}
    void operator()();

private:
    bool isClearOfThePots(const engine::Node* picture) const;

    Playtest& game_;
};
