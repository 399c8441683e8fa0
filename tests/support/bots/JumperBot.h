#pragma once

#include "tools/playtest/Playtest.h"

/// Plays Sky Bounce by what the window shows. Call it once a frame: it tilts towards the sweet that it can
/// reach soonest. The game has no end of its own, so at the height `goal` the bot lets go.
class JumperBot {
public:
    explicit JumperBot(Playtest& game, float goal = 30500) : game_(game), goal_(goal) {}
    void operator()();

private:
    Playtest& game_;
    float goal_;
    float lastHeight_ = 0;
    bool done_ = false;
};
