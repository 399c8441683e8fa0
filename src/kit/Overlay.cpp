#include "kit/Overlay.h"

#include <limits>

#include "core/GameSharedService.h"

using namespace engine;

namespace {

void raiseAboveEverything(Node& node) {
    node.setGlobalZOrder(std::numeric_limits<float>::max());
    for (Node* child : node.children()) raiseAboveEverything(*child);
}

}  // namespace

void Overlay::show(Node* content, int z) {
    host_ = Node::create();
    host_->addChild(content);
    raiseAboveEverything(*host_);
    // The overlay root is never on stage, so it would not bring the host there.
    host_->enterStage();
    gameShared().getNotificationRootNode()->addChild(host_, z);
}

void Overlay::remove() {
    if (host_) host_->removeFromParent();
    host_ = nullptr;
}
