/*
 * Implements the scene tree: transforms, child order, and the passage of nodes on and off the
 * stage. Adding a child to a node on stage brings it on as well; removal takes it off and then
 * cleans it up. Actions, per-step updates and tilt readings are driven from shared lists outside
 * the tree, which a node leaves on destruction.
 */
#include "engine/scene/Node.h"

#include <cassert>
#include <numbers>

#include "engine/actions/RunningActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"

namespace engine {
namespace {

// Separate types, so that immortal() yields a separate roster for each.
struct Updating : Roster<Node*> {};
struct Tilting : Roster<Node*> {};

void setMembership(Roster<Node*>& roster, Node* node, bool& isMember, bool wanted) {
    // The flag mirrors membership, so a node is never added twice and a needless removal costs no
    // search.
    if (std::exchange(isMember, wanted) == wanted) return;
    if (wanted) {
        roster.add(node);
    } else {
        roster.removeIf([node](const Node* member) { return member == node; });
    }
}

}  // namespace

Node::Node() {
    // A new node is off stage; enterStage() starts its timers.
    timers_.setPaused(true);
}

Node::~Node() {
    // The rosters hold plain pointers, so the node must be out of them before it is gone.
    stopAllActions();
    unscheduleUpdate();
    setAccelerometerEnabled(false);
    // A child may be held elsewhere and outlive its parent.
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::getTransformToParent() const {
    Transform transform{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        // The sign makes positive rotation clockwise with y pointing up: at 90 degrees the x axis
        // (1, 0) turns to (0, -1).
        const double angle = -rotation_ * (std::numbers::pi / 180);
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        transform = {cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
    }
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 shift = ignoresAnchor_ ? anchor : Vec2{};
    // Places the anchor at the position, or at position plus anchor when the anchor is ignored.
    // With position 200, anchor 50 and scale 2, tx is 200 - 100 = 100, and the anchor lands on 100
    // + 2 * 50 = 200.
    transform.tx = position_.x + (shift.x - (transform.a * anchor.x + transform.c * anchor.y));
    transform.ty = position_.y + (shift.y - (transform.b * anchor.x + transform.d * anchor.y));
    return transform;
}

Transform Node::getTransformToWorld() const {
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

void Node::adopt(Node& child, std::optional<int> z, std::optional<int> tag) {
    assert(!child.parent_ && "a node has one parent");
    child.z_ = z.value_or(child.z_);
    child.tag_ = tag.value_or(child.tag_);
    child.parent_ = this;
    insertByZ(child);
    // Last, so that the enter handlers find the child fully attached.
    if (onStage_) child.enterStage();
}

void Node::insertByZ(Node& child) {
    children_.insert(
        std::ranges::upper_bound(children_, child.z_, {}, [](const Ref<Node>& node) { return node->z_; }),
        &child);
}

void Node::setLocalZOrder(int z) {
    // An unchanged z keeps the node's place among its equals; a changed one moves it behind those
    // of the new z.
    if (std::exchange(z_, z) == z || !parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertByZ(*this);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    child->detachFromParent();
    child->cleanup();
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.front());
}

void Node::detachFromParent() {
    if (!parent_) return;
    // While parent_ is still set, so that exit handlers can reach the parent.
    exitStage();
    // An exit handler may have detached the node already.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::enterStage() {
    // Makes a repeated call harmless, also one from within a handler.
    if (std::exchange(onStage_, true)) return;
    timers_.setPaused(false);
    for (Node* child : getChildren()) {
        // A handler may have removed a sibling or taken this node off the stage, hence both checks
        // at each turn.
        if (child->parent_ == this && onStage_) child->enterStage();
    }
    // Children enter before their parent, and exitStage() keeps the same order.
    if (onStage_) onEnter();
}

void Node::exitStage() {
    if (!std::exchange(onStage_, false)) return;
    // Timers are only paused and keep their schedule, so a covered scene resumes where it stopped.
    // cleanup() is what discards them.
    timers_.setPaused(true);
    for (Node* child : getChildren()) {
        if (child->parent_ == this) child->exitStage();
    }
    onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    timers_.unscheduleAll();
    for (Node* child : children_) child->cleanup();
}

Action* Node::runAction(const Ref<Action>& action) {
    hasRunActions_ = true;
    runningActions().add(action, *this);
    return action;
}

void Node::stopAction(const Action* action) {
    runningActions().stop(*this, action);
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    // Spares nodes that never ran an action the lookup. The flag stays set after actions end by
    // themselves, which costs one needless call at most.
    if (std::exchange(hasRunActions_, false)) runningActions().stopAll(*this);
}

Action* Node::getActionByTag(int tag) const {
    return runningActions().find(*this, tag);
}

bool Node::hasRunningActions() const {
    return runningActions().find(*this, std::nullopt) != nullptr;
}

void Node::scheduleUpdate() {
    setMembership(immortal<Updating>(), this, updating_, true);
}

void Node::unscheduleUpdate() {
    setMembership(immortal<Updating>(), this, updating_, false);
}

void Node::setAccelerometerEnabled(bool enabled) {
    setMembership(immortal<Tilting>(), this, tilting_, enabled);
}

void Node::runUpdates() {
    immortal<Updating>().walk([](Node* node) {
        // Nodes off stage stay in the roster and are passed over, so their updates resume when
        // they enter again.
        if (node->onStage_) node->update(kStepSeconds);
    });
}

void Node::deliverAcceleration(const Acceleration& reading) {
    immortal<Tilting>().walk([&](Node* node) {
        if (node->onStage_) node->onAcceleration(reading);
    });
}

}  // namespace engine
