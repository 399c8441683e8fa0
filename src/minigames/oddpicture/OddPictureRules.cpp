#include "minigames/oddpicture/OddPictureRules.h"

#include <algorithm>
#include <array>

#include "minigames/framework/MiniGameUtil.h"

namespace {

constexpr int kSets = 8;
constexpr int kFoundPerStage = 3;
constexpr int kTwinsFrom = 6;
constexpr int kMixedFrom = 12;

/// The rows or the columns of a grid. A draw from 1 to `highestDraw` picks one: each run of `share` numbers
/// is a line, the last line first, and line 0 takes all that is left.
struct Lines {
    int count;
    int highestDraw;
    int share;

    int draw() const { return std::max(0, count - 1 - (createRandomInt(1, highestDraw) - 1) / share); }
};

constexpr Lines kTwoMostlyFirst{2, 100, 5};
constexpr Lines kTwo{2, 10, 5};
constexpr Lines kThree{3, 90, 30};
constexpr Lines kFour{4, 100, 25};

struct Stage {
    Lines rows;
    Lines columns;
};

constexpr std::array<Stage, 5> kStages{
    {{kTwoMostlyFirst, kTwo}, {kTwo, kThree}, {kThree, kThree}, {kThree, kFour}, {kFour, kFour}}};

const Stage& stageFor(int found) {
    return kStages[std::min<std::size_t>(found / kFoundPerStage, kStages.size() - 1)];
}

}  // namespace

PictureGrid pictureGridFor(int found) {
    const Stage& stage = stageFor(found);
    return {stage.rows.count, stage.columns.count};
}

int getPairId(int lastPairId) {
    int set = lastPairId;
    while (set == lastPairId) set = createRandomInt(0, kSets - 1);
    return set;
}

int drawNormalPicture(int set, int found) {
    const bool twin = found >= kMixedFrom ? createRandomInt(1, 100) <= 50 : found >= kTwinsFrom;
    return 3 * set + (twin ? 1 : 2);
}

PictureCell confirmRuleDifId(int found) {
    const Stage& stage = stageFor(found);
    return {.row = stage.rows.draw(), .column = stage.columns.draw()};
}
