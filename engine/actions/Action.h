#pragma once

#include <limits>

#include "engine/base/Clock.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Build one from the functions in Actions.h and give it to
/// `Node::runAction`. An action keeps the state of its run, so it serves one node and one place in a tree.
class Action : public Object {
public:
    static constexpr Ticks kEndless = std::numeric_limits<Ticks>::infinity();

    explicit Action(Ticks duration) : duration_(duration) {}

    Ticks duration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Null until started.
    Node* getTarget() const { return target_; }

    /// Begins a run; "to" actions read their starting value here. An override calls this first.
    virtual void startWithTarget(Node& target) { target_ = &target; }
    /// Shows the moment `time` of the run, from 0 to `duration`. The last call is exactly at the end.
    virtual void seek(Ticks time) = 0;

private:
    Ticks duration_;
    Node* target_ = nullptr;
    int tag_ = -1;
};

/// An action of a fixed length that is told how far it has come.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : Action(toTicks(seconds)) {}

    float getSeconds() const { return static_cast<float>(duration() / (kTicksPerStep * kStepsPerSecond)); }

    /// `t` runs from 0 to exactly 1.
    virtual void update(float t) = 0;

    void seek(Ticks time) final { update(time >= duration() ? 1 : static_cast<float>(time / duration())); }
};

}  // namespace engine
