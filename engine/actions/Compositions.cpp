// The actions that are made of other actions.

#include <numbers>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

Ticks totalOf(const std::vector<Ref<Action>>& actions) {
    Ticks total = 0;
    for (const Action* action : actions) total += action->duration();
    return total;
}

Ticks longestOf(const std::vector<Ref<Action>>& actions) {
    Ticks longest = 0;
    for (const Action* action : actions) longest = std::max(longest, action->duration());
    return longest;
}

/// Goes through its actions `rounds` times. Time left over when one ends goes to the next.
class Sequence final : public Action {
public:
    // The base class is initialised first, so `totalOf` reads the list before the move empties it.
    // Zero or negative rounds give a length of 0, and `seek` then plays nothing.
    Sequence(std::vector<Ref<Action>> actions, double rounds)
        : Action(rounds > 0 ? totalOf(actions) * rounds : 0), actions_(std::move(actions)), rounds_(rounds) {}

    // Starts none of its actions: `seek` starts each when its turn comes, so that a "to" action
    // reads the value its predecessor left.
    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        finished_ = 0;
        currentBegan_ = 0;
        currentStarted_ = false;
    }

    void seek(Ticks time) override {
        // `finished_` counts across rounds: two actions, three times over, end at 6. If the first
        // lasts 2000 ticks, `seek(2000)` shows its end, then starts the second and shows its
        // moment 0. Actions of no length pass within the same call.
        while (static_cast<double>(finished_) < rounds_ * static_cast<double>(actions_.size())) {
            Action& current = *actions_[finished_ % actions_.size()];
            if (!std::exchange(currentStarted_, true)) current.startWithTarget(*getTarget());
            const Ticks local = std::clamp(time - currentBegan_, 0.0, current.duration());
            current.seek(local);
            if (local < current.duration()) return;

            ++finished_;
            currentBegan_ += current.duration();
            currentStarted_ = false;
        }
    }

private:
    std::vector<Ref<Action>> actions_;
    double rounds_;
    std::size_t finished_ = 0;
    Ticks currentBegan_ = 0;
    bool currentStarted_ = false;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<Ref<Action>> actions)
        : Action(longestOf(actions)), actions_(std::move(actions)) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        lastTime_ = -1;
        for (Action* action : actions_) action->startWithTarget(target);
    }

    void seek(Ticks time) override {
        for (Action* action : actions_) {
            // An action is left alone once its end has been shown: one of 2000 ticks is skipped at
            // 3000, when `lastTime_` is 2000. The initial -1 gives actions of no length their one
            // seek.
            if (lastTime_ < action->duration()) action->seek(std::min(time, action->duration()));
        }
        lastTime_ = time;
    }

private:
    std::vector<Ref<Action>> actions_;
    Ticks lastTime_ = -1;
};

class Eased final : public Action {
public:
    using Curve = double (*)(double);

    Eased(Ref<Action> inner, Curve curve)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }

    void seek(Ticks time) override {
        // Halfway through 10000 ticks, `easeSineIn` shows the inner moment 2929. The end bypasses
        // the curve, so it is met exactly and a length of 0 is never a divisor.
        inner_->seek(time < duration() ? curve_(time / duration()) * duration() : time);
    }

private:
    Ref<Action> inner_;
    Curve curve_;
};

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> actions) {
    return make<Sequence>(std::move(actions), 1);
}

Ref<Action> spawn(std::vector<Ref<Action>> actions) {
    return make<Spawn>(std::move(actions));
}

Ref<Action> repeat(Ref<Action> action, int times) {
    return make<Sequence>(std::vector{std::move(action)}, times);
}

Ref<Action> forever(Ref<Action> action) {
    // Endless rounds that take no time would never let the step end.
    if (action->duration() == 0) action = sequence(wait(kStepSeconds), action);
    return make<Sequence>(std::vector{action}, Action::kEndless);
}

Ref<Action> easeSineIn(Ref<Action> action) {
    return make<Eased>(std::move(action), [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
}

Ref<Action> tagged(int tag, Ref<Action> action) {
    // `RunningActions::find` compares only the tag of the action it was given, so a tag on an
    // action nested in a sequence is not found.
    action->setTag(tag);
    return action;
}

}  // namespace engine
