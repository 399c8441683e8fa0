#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tools/playtest/Playtest.h"

/// The finger goes down, travels, comes up and rests.
struct Stroke {
    engine::Vec2 from;
    engine::Vec2 to;
    int travelFrames = 0;
    int restFrames = 0;
};

/// A screen to measure, and how a busy child plays on it.
struct Screen {
    std::string_view name;
    std::function<engine::Scene*()> create;
    Stroke (*nextStroke)(const Playtest& game);
};

/// The title, the map, the three rooms, the shop, the hub and the nine games.
std::span<const Screen> allScreens();
