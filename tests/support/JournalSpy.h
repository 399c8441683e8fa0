/*
 * Collects journal events in a public vector, in the order in which they arrive, for tests to
 * inspect.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Journal.h"

/// Listens to the journal for as long as it lives.
class JournalSpy {
public:
    JournalSpy() {
        engine::journal::listen([this](engine::journal::Event event) { events.push_back(std::move(event)); });
    }
    // The listener holds this object's address, so a copy would collect nothing, and its
    // destructor would still clear the listener.
    JournalSpy(const JournalSpy&) = delete;
    ~JournalSpy() { engine::journal::listen({}); }

    std::vector<std::string> names(engine::journal::Kind kind) const {
        std::vector<std::string> result;
        for (const auto& event : events) {
            if (event.kind == kind) result.push_back(event.name);
        }
        return result;
    }

    std::vector<engine::journal::Event> events;
};
