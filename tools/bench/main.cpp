/*
 * Prints a row of figures for each screen, then the worst of each column against its limit.
 * Without arguments it covers all the screens and then the game as a whole; with names it covers
 * just those screens and leaves the whole-game part out. A missed limit is only printed, while a
 * runtime_error ends the run with status 1.
 */
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "tools/bench/Frames.h"
#include "tools/bench/Memory.h"
#include "tools/bench/RealGame.h"
#include "tools/bench/Sampling.h"
#include "tools/bench/SceneChanges.h"

namespace {

/// The highest figure of a column, and the screen that has it.
struct Worst {
    void note(double candidate, const Screen& screen) {
        // On a tie the earlier screen stays. As the figure starts at 0, a column of zeros names no
        // screen.
        if (candidate > figure) *this = {candidate, std::string(screen.name)};
    }

    double figure = 0;
    std::string remark;
};

void printTarget(const char* what, double limit, const char* unit, const Worst& worst) {
    std::printf("%-36s %8.3f %-2s  limit %-5g %-6s  %s\n", what, worst.figure, unit, limit,
                worst.figure <= limit ? "met" : "MISSED", worst.remark.c_str());
    // Shows the line at once even when the output is a pipe, as the next measurement may take
    // long.
    std::fflush(stdout);
}

/// Returns the worst frame ratio.
double reportScreens(std::span<const Screen> screens) {
    std::puts("             frame  direct          own p99   draw  alloca-   first change  later change");
    std::puts("screen          ms      ms   ratio       ms  calls    tions             ms            ms");
    Worst ratio, ownWork, firstChange, laterChange;
    for (const Screen& screen : screens) {
        // The game is launched in the child and never in this process, so no screen finds pictures
        // cached by the one before.
        const FrameFigures frames = inFreshProcess([&] { return measureFrames(screen); });
        const SceneChangeFigures changes = measureSceneChanges(screen);
        std::printf("%-11s %6.2f %7.2f %7.3f %8.3f %6.0f %8.0f %14.1f %13.1f\n",
                    std::string(screen.name).c_str(), frames.whole, frames.direct, frames.ratio,
                    frames.ownWork, frames.drawCalls, frames.allocations, changes.first, changes.again);
        ratio.note(frames.ratio, screen);
        ownWork.note(frames.ownWork, screen);
        firstChange.note(changes.first, screen);
        laterChange.note(changes.again, screen);
    }
    std::puts("");
    printTarget("whole frame over direct GL", 1.10, "", ratio);
    printTarget("own work, 99th percentile", 0.5, "ms", ownWork);
    printTarget("scene change, pictures loaded", 16, "ms", laterChange);
    printTarget("scene change, first time", 50, "ms", firstChange);
    return ratio.figure;
}

void reportWholeGame() {
    // A single figure with an empty remark, as there is no screen to name.
    printTarget("JVM start to first title frame", 0.5, "s", {secondsToTitle()});
    const MemoryFigures memory = measureMemory();
    const double jvm = jvmMegabytes();
    // The measured process has no JVM, so its share is added: 80 MB and 40 MB would print as 120,
    // with "40 of it the JVM".
    printTarget("memory above an empty GL window", 150, "MB",
                {memory.afterTour + jvm, engine::format("%.0f of it the JVM", jvm)});
    printTarget("growth over 1,000 scene changes", 1, "MB", {memory.growth});
    printTarget("share of a core when minimised", 1, "%", {minimisedCpuPercent()});
}

std::vector<Screen> screensNamed(std::span<char*> names) {
    std::vector<Screen> screens;
    for (const std::string name : names) {
        const auto found = std::ranges::find(allScreens(), name, &Screen::name);
        // Names are looked up before anything is measured, so a misspelt one fails at once.
        if (found == allScreens().end()) throw std::runtime_error("no screen is called " + name);
        screens.push_back(*found);
    }
    return screens;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<Screen> named = screensNamed({argv + 1, argv + argc});
        // The span may point into named, which therefore has to outlive the report.
        const double worstRatio = reportScreens(named.empty() ? allScreens() : named);
        if (named.empty()) reportWholeGame();
        std::printf("\nworst frame ratio: %.3f\n", worstRatio);
    } catch (const std::runtime_error& error) {
        // An exception inside a forked measurement also unwinds to here, in the child: it prints
        // its own message and exits, and the parent then reports that the result did not come.
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
