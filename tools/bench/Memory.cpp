#include "tools/bench/Memory.h"

#include <fstream>

#include "core/DisplayAge.h"
#include "engine/desktop/Window.h"
#include "tools/bench/Rig.h"
#include "tools/bench/Sampling.h"

using namespace engine;

namespace {

constexpr std::size_t kFurtherChanges = 1000;

double residentMegabytes() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

double emptyWindowMegabytes() {
    Playtest unlaunched;
    DrawList nothing;
    nothing.reset(windowSize());
    Renderer& renderer = unlaunched.window().renderer();
    renderer.draw(nothing, {}, Rgba::of(kBlack));
    renderer.finish();
    return residentMegabytes();
}

/// Visits every screen at every age, and returns the mean of the readings on the screens of the last age. A
/// single reading wavers by a megabyte with the way that the heap's blocks happen to fall on pages.
double tour(Rig& rig) {
    double sum = 0;
    for (const int age : kDisplayAges) {
        for (const Screen& screen : allScreens()) {
            rig.selectLevel(age);
            rig.show(screen);
            rig.stepSeconds(0.5);
            if (age == kDisplayAges.back()) sum += residentMegabytes();
        }
    }
    return sum / allScreens().size();
}

}  // namespace

MemoryFigures measureMemory() {
    const double emptyWindow = inFreshProcess(emptyWindowMegabytes);
    return inFreshProcess([&] {
        Rig rig(kLastLevel);
        const double first = tour(rig);
        // Whole tours, so that the same pictures are cached at both readings.
        const std::size_t changesInATour = kDisplayAges.size() * allScreens().size();
        double last = first;
        for (std::size_t changes = 0; changes < kFurtherChanges; changes += changesInATour) last = tour(rig);
        return MemoryFigures{first - emptyWindow, last - first};
    });
}
