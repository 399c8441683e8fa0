#pragma once

#include <map>

#include "tools/playtest/Playtest.h"

/// Plays Gone Fishing by what the window shows. Call it, step a frame, and so on: it judges the speed of each
/// fish from two looks, and taps when the hook would meet a fish or a shell on its way out.
class FishingBot {
public:
    explicit FishingBot(Playtest& game) : game_(game) {}
    void operator()();

private:
    Playtest& game_;
    std::map<const engine::Node*, engine::Vec2> lastSeen_;
};
