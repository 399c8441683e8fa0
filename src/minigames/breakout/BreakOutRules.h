#pragma once

#include <optional>

inline constexpr int kBrickLayouts = 3;
inline constexpr int kBrickColumns = 12;
inline constexpr int kBrickColors = 5;

int brickRows(int layout);
/// 1 to `kBrickColors`, or 0 where no brick stands. Row 0 is the top one.
int brickColor(int layout, int row, int column);

enum class PropKind { BallPickup, RocketPickup, Rocket };

/// The pickup that a broken brick releases for a `roll` of 0 to 99. When the one that the roll asks for
/// cannot fall now, the other takes its place.
std::optional<PropKind> choosePickup(int roll, bool ballCanFall, bool rocketCanFall);
