/*
 * Reads the princess's states from a property list and answers where a condition leads from a
 * given state. The pointers handed out point into states_, so they hold only as long as the table
 * does.
 */
#include "scenes/princess/StateTable.h"

#include <algorithm>

#include "engine/base/Log.h"

using namespace engine;

StateTable StateTable::load() {
    const PropertyList states = PropertyList::load("StateChange.plist");
    for (const auto& [name, entry] : states.entries()) {
        logLine("%s: %s", name.c_str(), entry.description().c_str());
    }
    return StateTable(states);
}

StateTable::StateTable(const PropertyList& states) {
    for (const auto& [name, entry] : states.entries()) {
        PrincessState& state = states_[name];
        state.name = name;
        for (const auto& [key, value] : entry.entries()) {
            if (key == "animation_name") {
                state.animation = value.asString();
            } else if (key == "loop") {
                state.loop = value.asBool();
            } else if (key == "track") {
                state.track = value.asInt();
            } else {
                // Any other key is taken as a condition and its value as the name of the target
                // state, so a misspelt "loop" would end up here too.
                state.targets[key] = value.asString();
            }
        }
    }
}

const PrincessState* StateTable::find(std::string_view name) const {
    const auto state = states_.find(name);
    return state == states_.end() ? nullptr : &state->second;
}

const PrincessState* StateTable::target(std::string_view from, std::string_view condition) const {
    const PrincessState* state = find(from);
    if (!state) return nullptr;
    const auto target = state->targets.find(condition);
    // Null for a condition that is not listed, and also for a target name without an entry.
    return target == state->targets.end() ? nullptr : find(target->second);
}

std::vector<const PrincessState*> StateTable::successors(const PrincessState& state) const {
    std::vector<const PrincessState*> chain;
    const PrincessState* next = &state;
    while ((next = target(next->name, "cond_end_animation"))) {
        // Chains can loop. Starting at A, with A to B to C to B, this returns B and C and stops;
        // without the test it would go on without end.
        if (next == &state || std::ranges::find(chain, next) != chain.end()) break;
        chain.push_back(next);
    }
    return chain;
}
