#pragma once

#include <array>

/// Which toy goes into which box, and which toy comes next. Toys are numbered from 1 to 16; boxes from 0 to
/// 3, in the order they open.
class SortingRules {
public:
    static constexpr int kBoxCount = 4;

    /// Draws a different toy for each box.
    void ConfirmActorId();
    int toyOf(int box) const { return toys_.at(box); }
    int boxOf(int toy) const;

    /// Two at first, one more after the sixth and after the twelfth toy.
    static constexpr int openBoxes(int sorted) { return 2 + (sorted >= 6) + (sorted >= 12); }

    /// Draws a toy of one of the open boxes, but never the same one a fourth time in a row.
    int nextToy(int openBoxes);

private:
    int confirmNameId(int openBoxes) const;

    std::array<int, kBoxCount> toys_{};
    int lastToy_ = 0;
    int runLength_ = 0;
};
