/*
 * Keeps one listener for the whole process and calls it inside `record`; with no listener an event
 * is dropped before its name is copied.
 */
#include "engine/base/Journal.h"

#include "engine/base/Immortal.h"

namespace engine::journal {
namespace {

struct State {
    std::function<void(Event)> listener;
};

}  // namespace

void listen(std::function<void(Event)> listener) {
    immortal<State>().listener = std::move(listener);
}

bool hasListener() {
    return immortal<State>().listener != nullptr;
}

void record(Kind kind, std::string_view name, std::vector<Value> args) {
    if (hasListener()) immortal<State>().listener({kind, std::string(name), std::move(args)});
}

}  // namespace engine::journal
