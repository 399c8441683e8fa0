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

/// Returns the number of scene changes.
std::size_t tour(Rig& rig) {
    for (const int age : kDisplayAges) {
        for (const Screen& screen : allScreens()) {
            rig.selectLevel(age);
            rig.show(screen);
            rig.stepSeconds(0.5);
        }
    }
    return kDisplayAges.size() * allScreens().size();
}

}  // namespace

MemoryFigures measureMemory() {
    const double emptyWindow = inFreshProcess(emptyWindowMegabytes);
    return inFreshProcess([&] {
        Rig rig(kLastLevel);
        tour(rig);
        const double afterTour = residentMegabytes();
        // Whole tours, so that the same screen is up and the same pictures are cached at both readings.
        for (std::size_t changes = 0; changes < kFurtherChanges;) changes += tour(rig);
        return MemoryFigures{afterTour - emptyWindow, residentMegabytes() - afterTour};
    });
}
