// The actions that change one property of a node.

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Reads a starting value from the node, then lets `apply` blend from it.
template <class Read, class Apply>
class Tween final : public IntervalAction {
public:
    Tween(float seconds, Read read, Apply apply)
        : IntervalAction(seconds), read_(read), apply_(std::move(apply)) {}

    void startWithTarget(Node& target) override {
        IntervalAction::startWithTarget(target);
        // Read anew at every start, so a repeated `rotateBy` of 90 degrees goes on from where the
        // last round ended. `std::invoke` accepts both free functions such as `scaleOf` and member
        // functions of `Node`.
        from_ = std::invoke(read_, target);
    }
    void update(float t) override { apply_(*getTarget(), from_, t); }

private:
    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
Ref<Action> tween(float seconds, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(seconds, read, std::move(apply));
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

// The fraction is cut off: halfway from 0 to 255 is 127. At `t` = 1 `std::lerp` returns `to`
// exactly, so the target is still reached.
std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
}

// A straight path with hops on top. It remembers in `last_` where it put the node, so that it can
// tell its own movement from that of others and several moves can run at once.
class Travel final : public IntervalAction {
public:
    enum class Goal { Position, Offset };

    Travel(float seconds, Goal kind, Vec2 goal, float height, int hops)
        : IntervalAction(seconds), kind_(kind), goal_(goal), height_(height), hops_(hops) {}

    void startWithTarget(Node& target) override {
        IntervalAction::startWithTarget(target);
        // `last_` must start at the node's position, or the first update would take the difference
        // for drift.
        from_ = last_ = target.getPosition();
        to_ = kind_ == Goal::Position ? goal_ : from_ + goal_;
    }

    void update(float t) override {
        // Whatever else has moved the node since the last step moves the whole path.
        const Vec2 drift = getTarget()->getPosition() - last_;
        from_ += drift;
        // The goal shifts as well: a `moveTo` that runs beside a `moveBy` of 50 ends 50 beyond its
        // position.
        to_ += drift;

        // `hop` is the progress within the current hop, and 4 * hop * (1 - hop) rises from 0 to 1
        // at its middle and back. With two hops, `t` = 0.25 is at full height and 0.5 is back on
        // the path. At `t` = 1 the remainder is 0, so the node lands on the goal.
        const float hop = std::fmod(t * static_cast<float>(hops_), 1.0f);
        last_ = {std::lerp(from_.x, to_.x, t), std::lerp(from_.y, to_.y, t) + height_ * 4 * hop * (1 - hop)};
        getTarget()->setPosition(last_);
    }

private:
    Goal kind_;
    Vec2 goal_;
    float height_;
    int hops_;
    Vec2 from_, to_, last_;
};

// Acts in `seek`, not when started, so an effect run on its own waits for the next step. With a
// length of 0 it is sought once per run, because its first moment is also its end.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : Action(0), effect_(std::move(effect)) {}
    void seek(Ticks) override { effect_(*getTarget()); }

private:
    std::function<void(Node&)> effect_;
};

class Wait final : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
};

// On a node that is not a `Sprite`, or without frames, it shows nothing; any length it has still
// passes.
class Flipbook final : public Action {
public:
    Flipbook(std::vector<SpriteFrame> frames, Ticks each)
        : Action(each * static_cast<Ticks>(frames.size())), frames_(std::move(frames)), each_(each) {}

    void seek(Ticks time) override {
        auto* sprite = dynamic_cast<Sprite*>(getTarget());
        if (!sprite || frames_.empty()) return;
        // Three frames of 6000 ticks show index 1 from 6000 and index 2 from 12000. At 18000 the
        // division would give 3, past the end, so the last frame is taken directly. This also
        // avoids dividing by an `each_` of 0.
        sprite->setFrame(time < duration() ? frames_[static_cast<std::size_t>(time / each_)]
                                           : frames_.back());
    }

private:
    std::vector<SpriteFrame> frames_;
    Ticks each_;
};

}  // namespace

Ref<Action> moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Ref<Action> moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Ref<Action> jumpTo(float seconds, Vec2 position, float height, int hops) {
    return make<Travel>(seconds, Travel::Goal::Position, position, height, hops);
}

Ref<Action> jumpBy(float seconds, Vec2 offset, float height, int hops) {
    return make<Travel>(seconds, Travel::Goal::Offset, offset, height, hops);
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float x, float y) {
    return tween(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t));
    });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation, [=](Node& node, float from, float t) {
        // `std::remainder` brings the difference into -180 to 180: from 350 to 10 it is 20, not
        // -340. The turn then heads for 370, so the last update sets the 10 that was asked for.
        node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.0f) * t);
    });
}

Ref<Action> rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 degrees make two full turns.
    return tween(seconds, &Node::getRotation,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Ref<Action> fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::getOpacity,
                 [=](Node& node, std::uint8_t from, float t) { node.setOpacity(blend(from, opacity, t)); });
}

Ref<Action> fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Ref<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> tintTo(float seconds, Color color) {
    return tween(seconds, &Node::getColor, [=](Node& node, Color from, float t) {
        node.setColor({blend(from.r, color.r, t), blend(from.g, color.g, t), blend(from.b, color.b, t)});
    });
}

Ref<Action> blink(float seconds, int times) {
    return tween(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden for its first half and visible for its second. At `t` = 1 the
        // remainder would be 0 and leave the node hidden, hence the separate case.
        node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
    });
}

Ref<Action> animate(std::vector<SpriteFrame> frames, float secondsEach) {
    return make<Flipbook>(std::move(frames), toTicks(secondsEach));
}

Ref<Action> wait(float seconds) {
    return make<Wait>(seconds);
}

Ref<Action> call(std::function<void()> callback) {
    // The callback must not be empty, since calling an empty `std::function` throws.
    return make<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Ref<Action> removeSelf() {
    return make<Instant>(&Node::removeFromParent);
}

}  // namespace engine
