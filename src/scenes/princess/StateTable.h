#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PropertyList.h"

/// What the princess shows in one state, and where she can go from it.
struct PrincessState {
    std::string name;
    std::string animation;
    bool loop = false;
    int track = 0;
    /// Condition to state. "cond_end_animation" names the state that follows by itself.
    std::map<std::string, std::string, std::less<>> targets;
};

/// The princess's states, as "StateChange.plist" gives them. Look-ups give null for what is not there.
class StateTable {
public:
    /// The state before the first condition.
    static constexpr const char* kFirstState = "none";

    /// Reads "StateChange.plist" and logs its entries. Without the file the table is empty.
    static StateTable load();

    StateTable() = default;
    explicit StateTable(const engine::PropertyList& states);

    /// The state that `condition` leads to from the state named `from`.
    const PrincessState* target(std::string_view from, std::string_view condition) const;

    /// The states that follow `state` by themselves, in order, up to the first that would come twice.
    std::vector<const PrincessState*> successors(const PrincessState& state) const;

private:
    const PrincessState* find(std::string_view name) const;

    std::map<std::string, PrincessState, std::less<>> states_;
};
