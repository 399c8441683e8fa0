#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// The 21 patterns of blocks that the column is built from: 0 to 5 are dense, and the later ones ever sparser.
// Heights are in points above the ground.

inline constexpr int kJumpPatternCount = 21;

/// One of the dense patterns.
int drawEasyPattern();
/// The pattern to begin at that height: the higher, the harder.
int drawPattern(float height);
/// The room between a pattern whose top row lies at that height and the next.
int drawPatternGap(float height);

/// Whether that cell has a block; row 0 is the lowest.
bool getMatrixInfo(int pattern, int row, int column);

/// The centres of the pattern's blocks, row by row from `base` upwards, shifted sideways by one random draw.
/// They are not kept within the window.
std::vector<engine::Vec2> layOutPattern(int pattern, engine::Size block, float base, float windowWidth);
