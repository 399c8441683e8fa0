/*
 * Keeps one list of runs for all nodes and moves each on by a step's ticks, dropping it after its
 * last seek. Runs of nodes off stage stand still and resume where they were. Nodes are held by
 * plain pointer, so a node's runs must be stopped before it is destroyed.
 */
#include "engine/actions/RunningActions.h"

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

void RunningActions::add(const Ref<Action>& action, Node& node) {
    runs_.add({action, &node});
    action->startWithTarget(node);
}

void RunningActions::stop(const Node& node, const Action* action) {
    runs_.removeIf([&](const Run& run) { return run.node == &node && run.action == action; });
}

void RunningActions::stopAll(const Node& node) {
    runs_.removeIf([&](const Run& run) { return run.node == &node; });
}

Action* RunningActions::find(const Node& node, std::optional<int> tag) {
    const Run* found = runs_.find(
        [&](const Run& run) { return run.node == &node && (!tag || run.action->getTag() == *tag); });
    return found ? found->action.get() : nullptr;
}

void RunningActions::step() {
    runs_.walk([this](Run& run) {
        if (!run.node->isOnStage()) return;
        // Capped so that the last seek is exactly at the end: 2500 ticks are shown at 1000, 2000
        // and 2500. An action of no length gets one seek, at 0.
        run.elapsed = std::min(run.elapsed + kTicksPerStep, run.action->duration());
        run.action->seek(run.elapsed);
        if (run.elapsed == run.action->duration()) runs_.remove(run);
    });
}

RunningActions& runningActions() {
    return immortal<RunningActions>();
}

}  // namespace engine
