#pragma once

// The game gets harder with `found`, the number of odd pictures that the player has found so far.

struct PictureGrid {
    int rows = 0;
    int columns = 0;
};

/// Counted from the bottom left corner.
struct PictureCell {
    int row = 0;
    int column = 0;

    bool operator==(const PictureCell&) const = default;
};

/// From 2 x 2 to 4 x 4, a step for every three found.
PictureGrid pictureGridFor(int found);

/// Draws one of the eight sets of pictures, but never `lastPairId`.
int getPairId(int lastPairId);

/// A set's pictures are numbered in threes: a near twin of the odd one, a plainly different one, the odd one.
constexpr int oddPictureOf(int set) {
    return 3 * set + 3;
}

/// The picture of all other cells: the plainly different one at first, then the twin, then either by a draw.
int drawNormalPicture(int set, int found);

/// Draws the cell of the odd picture. In the smallest grid it is nearly always in the bottom row.
PictureCell confirmRuleDifId(int found);
