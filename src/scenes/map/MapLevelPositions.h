#pragma once

#include <algorithm>
#include <array>

#include "core/DisplayAge.h"
#include "engine/base/Geometry.h"

/// The centres of the level buttons, level 1 first. y counts down from the map's top edge. The path in
/// content/pictures/map/ is drawn through these points.
// clang-format off
inline constexpr std::array<engine::Vec2, kLastLevel> mapLevelPositions{{
    {244, 2758}, {121, 2652}, {352, 2637}, {436, 2525}, {187, 2439},
    {374, 2342}, {538, 2199}, {292, 2196}, {104, 2176}, {374, 2030},
    {320, 1832}, { 99, 1748}, {248, 1663}, {475, 1639}, {359, 1487},
    {115, 1458}, {247, 1288}, {508, 1333}, {417, 1151}, {210, 1073},
    {300,  890}, {518,  828}, {402,  756}, {172,  726}, {264,  555},
    {540,  536}, {388,  396}, {144,  376}, {258,  240}, {454,  160},
}};
// clang-format on

/// The entry of the nearest level that exists.
constexpr engine::Vec2 mapLevelPosition(int level) {
    return mapLevelPositions[std::clamp(level, 1, kLastLevel) - 1];
}
