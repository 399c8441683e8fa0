#pragma once

#include <span>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A bone as it stands now. "World" is the skeleton's own space, which is the space of its node.
struct Bone : Placement {
    Transform world;

    Vec2 worldPosition() const { return world.apply({}); }
    /// Degrees counter-clockwise, from -180 to 180.
    float worldRotation() const;
};

/// What a slot shows now.
struct Slot {
    const Attachment* attachment = nullptr;
    Rgba tint;
};

/// The changing state of one skeleton. Bones and slots have the indices of their data and keep their
/// addresses for the pose's life.
class Pose {
public:
    /// Starts in the setup pose, world transforms included. The data must outlive it.
    explicit Pose(const SkeletonData& data);

    std::span<Bone> bones() { return bones_; }
    std::span<const Bone> bones() const { return bones_; }
    std::span<Slot> slots() { return slots_; }
    std::span<const Slot> slots() const { return slots_; }

    /// Slot indices from back to front.
    std::span<const std::size_t> drawOrder() const { return drawOrder_; }
    void setDrawOrder(std::span<const std::size_t> order) { drawOrder_.assign(order.begin(), order.end()); }

    /// Puts bones, slots and the drawing order back as the file has them.
    void resetToSetup();

    /// Brings every bone's `world` up to date with the placements.
    void updateWorld();

    Vec2 worldVertex(const Attachment& attachment, const Attachment::Vertex& vertex) const;

    /// The upright box around all of the attachment's vertices.
    Rect bounds(const Attachment& attachment) const;

private:
    const SkeletonData& data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<std::size_t> drawOrder_;
};

}  // namespace engine
