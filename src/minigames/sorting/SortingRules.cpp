/*
 * Picks a distinct toy for each box at random, then draws toys for the stack by a weighted roll
 * among the open boxes, with a limit on repeats.
 */
#include "minigames/sorting/SortingRules.h"

#include <algorithm>

#include "minigames/framework/MiniGameUtil.h"

namespace {

constexpr int kToyCount = 16;
constexpr int kLongestRun = 3;

/// For two, three and four open boxes: the lowest roll of 0 to 99 that picks each of them.
constexpr int kLowestRolls[][SortingRules::kBoxCount]{{51, 0}, {71, 41, 0}, {81, 61, 31, 0}};

}  // namespace

void SortingRules::ConfirmActorId() {
    for (auto toy = toys_.begin(); toy != toys_.end(); ++toy) {
        do {
            *toy = createRandomInt(1, kToyCount);
        } while (std::find(toys_.begin(), toy, *toy) != toy);
    }
}

int SortingRules::boxOf(int toy) const {
    return static_cast<int>(std::ranges::find(toys_, toy) - toys_.begin());
}

int SortingRules::nextToy(int openBoxes) {
    // A toy that would come a fourth time in a row is drawn again.
    int toy = confirmNameId(openBoxes);
    while (toy == lastToy_ && runLength_ >= kLongestRun) toy = confirmNameId(openBoxes);
    runLength_ = toy == lastToy_ ? runLength_ + 1 : 1;
    lastToy_ = toy;
    return toy;
}

int SortingRules::confirmNameId(int openBoxes) const {
    const int roll = createRandomInt(0, 99);
    // With three open boxes a roll of 45 is below 71 but not below 41, so it picks box 1; the 0
    // that ends each row's rolls stops the search.
    int box = 0;
    while (roll < kLowestRolls[openBoxes - 2][box]) ++box;
    return toyOf(box);
}
