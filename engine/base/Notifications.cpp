/*
 * Delivers notifications from one process-wide list, in which each observer carries the address of
 * the `Observers` that added it. Posting walks the list and compares names; removal compares the
 * owner as well.
 */
#include "engine/base/Notifications.h"

#include <string>

#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"

namespace engine {
namespace {

struct Observer {
    const Observers* owner;
    std::string name;
    std::function<void()> callback;
};

Roster<Observer>& allObservers() {
    return immortal<Roster<Observer>>();
}

auto named(const Observers* owner, std::string_view name) {
    // Keeps only a view of `name`, so use it while the caller's string lives.
    return [=](const Observer& observer) { return observer.owner == owner && observer.name == name; };
}

}  // namespace

void postNotification(std::string_view name) {
    allObservers().walk([&](const Observer& observer) {
        if (observer.name == name) observer.callback();
    });
}

Observers::~Observers() {
    // `used_` spares an owner that never observed anything a pass over the list.
    if (used_) allObservers().removeIf([this](const Observer& observer) { return observer.owner == this; });
}

void Observers::observe(std::string_view name, std::function<void()> callback) {
    if (allObservers().find(named(this, name))) return;
    used_ = true;
    allObservers().add({this, std::string(name), std::move(callback)});
}

void Observers::stopObserving(std::string_view name) {
    allObservers().removeIf(named(this, name));
}

}  // namespace engine
