/*
 * Flattens a tree of nodes into a back-to-front list, working out each node's world transform,
 * tint and clip on the way down. The recursive walk gives tree order, and a sort by global z
 * follows where that order does not hold. Drawing then replays the list, so a node's draw is
 * handed all it inherits.
 */
#include "engine/scene/NodeOrder.h"

#include "engine/base/Immortal.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

void place(Node& node, const Transform& parentToWorld, Rgba inherited, const std::optional<Rect>& clip,
           NodeOrder order, std::vector<PlacedNode>& out) {
    if (order == NodeOrder::Drawing && !node.isVisible()) return;
    const Transform toWorld = parentToWorld * node.getTransformToParent();
    const Rgba color = inherited * Rgba::of(node.getColor(), node.getOpacity());

    std::optional<Rect> childClip = clip;
    if (node.isViewport()) {
        const Rect box = toWorld.bounds(Rect::at({}, node.getContentSize()));
        // With no clip from above, the box is intersected with itself; nested viewports narrow it
        // further.
        childClip = box.intersection(clip.value_or(box));
    }

    const bool comesLast = order == NodeOrder::Input && node.isViewport();
    bool placed = false;
    const auto placeSelf = [&] {
        // Takes `clip`, not `childClip`: a viewport's box does not cut its own picture.
        if (!std::exchange(placed, true)) out.push_back({&node, toWorld, color, clip, out.size()});
    };
    for (Node* child : node.children()) {
        // Children are sorted by z, so with children at -1, 0 and 2 the node lands after the
        // first.
        if (child->getLocalZOrder() >= 0 && !comesLast) placeSelf();
        place(*child, toWorld, node.passesColorTo(*child) ? color : Rgba{}, childClip, order, out);
    }
    placeSelf();
}

bool isBehind(const PlacedNode& a, const PlacedNode& b) {
    return std::pair(a.node->getGlobalZOrder(), a.treeOrder) <
           std::pair(b.node->getGlobalZOrder(), b.treeOrder);
}

}  // namespace

void appendInOrder(Node& root, NodeOrder order, std::vector<PlacedNode>& out) {
    const auto start = static_cast<std::ptrdiff_t>(out.size());
    const Node* parent = root.getParent();
    place(root, parent ? parent->getTransformToWorld() : Transform{}, {}, std::nullopt, order, out);
    if (!std::is_sorted(out.begin() + start, out.end(), isBehind)) {
        // This sort is not stable, but `treeOrder` is unique, so nodes of equal global z keep tree
        // order.
        std::sort(out.begin() + start, out.end(), isBehind);
    }
}

void drawTree(Node& root, DrawList& list) {
    struct Scratch : std::vector<PlacedNode> {};
    auto& nodes = immortal<Scratch>();
    nodes.clear();
    appendInOrder(root, NodeOrder::Drawing, nodes);
    for (const PlacedNode& placed : nodes) {
        list.setClip(placed.clip);
        placed.node->draw(list, placed.toWorld, placed.color);
    }
}

}  // namespace engine
