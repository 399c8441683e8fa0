#pragma once

#include "engine/base/Geometry.h"

/// The smallest area that every screen is laid out for.
inline constexpr engine::Size kBaseDesignSize{640, 960};

/// The window in design points, for the main game and for the mini-games. Only start-up writes them.
inline engine::Size kSizeDevice = kBaseDesignSize;
inline engine::Size kMiniGameSizeDevice = kBaseDesignSize;

/// The base size, widened or heightened to the shape of a frame.
constexpr engine::Size designSizeForFrame(engine::Size frame) {
    const auto [width, height] = kBaseDesignSize;
    if (frame.width / frame.height >= width / height) return {height * (frame.width / frame.height), height};
    return {width, width * (frame.height / frame.width)};
}
