/*
 * Keeps the timers of all owners in one process-wide list and counts them in ticks. `beginStep`
 * advances a step number, `add` stamps it on each new timer, and `runDue` walks the list and calls
 * the timers whose interval has passed.
 */
#include "engine/base/Timers.h"

#include <cstdint>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"

namespace engine {
namespace {

struct Timer {
    const Timers* owner;
    std::string name;
    Timers::Callback callback;
    bool repeats;
    std::uint64_t scheduledInStep;
    Ticks interval;
    Ticks elapsed = 0;
};

struct AllTimers : Roster<Timer> {
    std::uint64_t step = 0;
};

auto named(const Timers* owner, std::string_view name) {
    return [=](const Timer& timer) { return timer.owner == owner && timer.name == name; };
}

}  // namespace

void Timers::schedule(std::string_view name, float seconds, Callback callback) {
    add(name, seconds, true, std::move(callback));
}

void Timers::scheduleOnce(std::string_view name, float seconds, Callback callback) {
    add(name, seconds, false, std::move(callback));
}

void Timers::add(std::string_view name, float seconds, bool repeats, Callback callback) {
    auto& all = immortal<AllTimers>();
    if (Timer* live = all.find(named(this, name))) {
        // The time already elapsed, the old callback and the repeat flag all stay.
        live->interval = toTicks(seconds);
        return;
    }
    used_ = true;
    all.add({this, std::string(name), std::move(callback), repeats, all.step, toTicks(seconds)});
}

void Timers::unschedule(std::string_view name) {
    immortal<AllTimers>().removeIf(named(this, name));
}

void Timers::unscheduleAll() {
    if (used_) immortal<AllTimers>().removeIf([this](const Timer& timer) { return timer.owner == this; });
}

void Timers::beginStep() {
    ++immortal<AllTimers>().step;
}

void Timers::runDue() {
    auto& all = immortal<AllTimers>();
    all.walk([&](Timer& timer) {
        // A timer stamped with the current step has not waited yet, so its count starts a step
        // later.
        if (timer.owner->paused_ || timer.scheduledInStep == all.step) return;
        timer.elapsed += kTicksPerStep;
        if (timer.elapsed < timer.interval) return;

        // Keep the fraction of a step, so that the rate is exact, but never a backlog.
        timer.elapsed -= timer.interval;
        // An interval of 1.5 steps fires on counted steps 2, 3, 5 and 6. An interval of 0 leaves a
        // whole step over each time, which is dropped.
        if (timer.elapsed >= kTicksPerStep) timer.elapsed = 0;
        // Removed before the call, so that the callback can schedule the same name as a new timer.
        // The walk keeps the entry in memory until it ends.
        if (!timer.repeats) all.remove(timer);
        timer.callback();
    });
}

}  // namespace engine
