/*
 * Carries one touch from press to release, and passes keys and tilt to the nodes. A press decides
 * which nodes own the touch; moves, the release and a cancel then go to those owners only.
 * Handlers may change the stage or the scene, so the conditions are tested again before each
 * delivery.
 */
#include "engine/input/InputRouter.h"

#include "engine/scene/Director.h"
#include "engine/scene/NodeOrder.h"

namespace engine {
namespace {

std::vector<PlacedNode> frontToBack(const Director& director) {
    std::vector<PlacedNode> nodes = director.placedNodes(NodeOrder::Input);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

// A node that left the stage or switched touches off hears nothing more, not even a cancel.
bool stillListens(const Node& node) {
    return node.isOnStage() && node.getTouchMode() != TouchMode::None;
}

}  // namespace

bool InputRouter::isOpen() const {
    return director_.isAnimating() && !director_.isSceneChangePending();
}

void InputRouter::touchDown(Vec2 location) {
    // Runs before touch_ is overwritten, so the old owners are cancelled with their own touch.
    cancelTouch();
    touch_ = {location, location, location};

    std::vector<Node*> allAtOnce;
    for (const PlacedNode& placed : frontToBack(director_)) {
        Node& node = *placed.node;
        if (!isOpen()) return;
        if (!stillListens(node) || (placed.clip && !placed.clip->contains(location))) continue;

        const TouchMode mode = node.getTouchMode();
        if (mode == TouchMode::AllAtOnce) {
            allAtOnce.push_back(&node);
        } else if (node.onTouchBegan(touch_)) {
            owners_.emplace_back(&node);
            // Also skips the all-at-once listeners collected so far, which are served only if this
            // loop runs to its end.
            if (mode == TouchMode::Swallow) return;
        }
    }
    for (Node* node : allAtOnce) {
        if (!isOpen() || !stillListens(*node)) continue;
        owners_.emplace_back(node);
        node->onTouchBegan(touch_);
    }
}

void InputRouter::touchMove(Vec2 location) {
    advanceTo(location);
    // Goes by index because a handler may cause owners_ to be emptied, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < owners_.size() && isOpen(); ++i) {
        if (stillListens(*owners_[i])) owners_[i]->onTouchMoved(touch_);
    }
}

void InputRouter::touchUp(Vec2 location) {
    advanceTo(location);
    // The list is emptied before the first handler runs, so a touch begun from a handler starts
    // with fresh owners. The moved-out references keep the nodes alive meanwhile.
    for (Node* owner : std::exchange(owners_, {})) {
        if (!stillListens(*owner)) continue;
        if (isOpen()) {
            owner->onTouchEnded(touch_);
        } else {
            owner->onTouchCancelled(touch_);
        }
    }
}

void InputRouter::cancelTouch() {
    for (Node* owner : std::exchange(owners_, {})) {
        if (stillListens(*owner)) owner->onTouchCancelled(touch_);
    }
}

void InputRouter::advanceTo(Vec2 location) {
    touch_.previousLocation = std::exchange(touch_.location, location);
}

void InputRouter::pressKey(KeyCode key) {
    if (!isOpen()) return;
    for (const PlacedNode& placed : frontToBack(director_)) {
        if (placed.node->isOnStage() && placed.node->isKeypadEnabled()) return placed.node->onKeyPressed(key);
    }
}

void InputRouter::deliverTilt() {
    if (isOpen()) Node::deliverAcceleration(tilt_);
}

}  // namespace engine
