#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A node with all that its ancestors contribute worked out.
struct PlacedNode {
    Node* node;
    Transform toWorld;
    Rgba color;
    std::optional<Rect> clip;
    std::size_t treeOrder;
};

enum class NodeOrder {
    Drawing,  ///< visible nodes only
    Input,    ///< hidden nodes too, and a viewport in front of its children
};

/// Appends a tree back to front: by global z, then as the tree has them.
void appendInOrder(Node& root, NodeOrder order, std::vector<PlacedNode>& out);

/// Adds a tree to a frame, where it stands in the window.
void drawTree(Node& root, DrawList& list);

}  // namespace engine
