#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Calls the observers of `name` inside the call, in the order they were added. An observer added by one
/// of them waits for the next posting; one removed is not called any more.
void postNotification(std::string_view name);

/// The notifications that one owner observes. Every node has a set; any other object may keep one as a
/// member. They end with it, so a callback may capture its owner's `this`.
class Observers {
public:
    Observers() = default;
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;
    ~Observers();

    /// An owner observes a name once; a second call for it is ignored.
    void observe(std::string_view name, std::function<void()> callback);
    void stopObserving(std::string_view name);

private:
    bool used_ = false;
};

}  // namespace engine
