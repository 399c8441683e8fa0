#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The timers of one owner, told apart by name. Every node has a set; any other object may keep one as a
/// member. They end with it, so a callback may capture its owner's `this`.
///
/// Timers run after the actions and updates of a step, in the order they were scheduled, and count from
/// the next step that begins. Scheduling a live name again changes only its interval.
class Timers {
public:
    using Callback = std::function<void()>;

    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { unscheduleAll(); }

    /// Calls back every `seconds`, at most once a step.
    void schedule(std::string_view name, float seconds, Callback callback);
    /// Calls back once; with no delay, in the next step. The callback may schedule its own name again.
    void scheduleOnce(std::string_view name, float seconds, Callback callback);
    void unschedule(std::string_view name);
    void unscheduleAll();

    /// Paused timers wait.
    void setPaused(bool paused) { paused_ = paused; }

    /// For the director: the beginning of a step, and its timer phase.
    static void beginStep();
    static void runDue();

private:
    void add(std::string_view name, float seconds, bool repeats, Callback callback);

    bool paused_ = false;
    bool used_ = false;
};

}  // namespace engine
