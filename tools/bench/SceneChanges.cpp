/*
 * Times scene changes in several fresh processes, because a picture is new only once in each;
 * every process gives one first change and a median of repeats.
 */
#include "tools/bench/SceneChanges.h"

#include "core/DisplayAge.h"
#include "tools/bench/Rig.h"
#include "tools/bench/Sampling.h"

namespace {

constexpr int kRuns = 5;

SceneChangeFigures measureOnce(const Screen& screen) {
    Rig rig(kLastLevel);
    const Screen& title = allScreens().front();
    // The title itself is reached from the Rig's blank scene instead.
    if (screen.name != title.name) rig.show(title);
    const auto change = [&] { return millisecondsOf([&] { rig.show(screen); }); };
    // Braces are evaluated from left to right, so the first change is timed before the repeats.
    return {.first = change(), .again = medianOf(kRuns, change)};
}

}  // namespace

SceneChangeFigures measureSceneChanges(const Screen& screen) {
    std::vector<double> first, again;
    for (int run = 0; run < kRuns; ++run) {
        const SceneChangeFigures figures = inFreshProcess([&] { return measureOnce(screen); });
        first.push_back(figures.first);
        again.push_back(figures.again);
    }
    return {median(first), median(again)};
}
