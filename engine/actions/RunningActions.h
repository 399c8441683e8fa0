#pragma once

#include <optional>

#include "engine/actions/Action.h"
#include "engine/base/Roster.h"

namespace engine {

/// The actions of all nodes, in the order they were started. Use it through `Node`.
class RunningActions {
public:
    void add(const Ref<Action>& action, Node& node);
    void stop(const Node& node, const Action* action);
    void stopAll(const Node& node);
    /// The node's oldest action with that tag, or with any.
    Action* find(const Node& node, std::optional<int> tag);

    /// Advances the actions of the nodes on stage by one step.
    void step();

private:
    struct Run {
        Ref<Action> action;
        const Node* node;
        Ticks elapsed = 0;
    };

    Roster<Run> runs_;
};

RunningActions& runningActions();

}  // namespace engine
