/*
 * Draws the slots' textured triangles from back to front, then the slot outlines and the bones if
 * they are switched on. `draw` brings the pose up to date first; the helpers read `pose_` as it
 * stands and rely on that. Vertex positions pass through one shared buffer, which holds a single
 * attachment at a time.
 */
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonNode.h"

namespace engine {
namespace {

constexpr Rgba kOutlineColor{0.2f, 0.5f, 1, 1};
constexpr Rgba kBoneColor{1, 0.2f, 0.2f, 1};
constexpr Rgba kJointColor{1, 0.9f, 0.2f, 1};
constexpr float kLineWidth = 3;
constexpr float kBoneWidth = 6;
constexpr Size kJointSize{10, 10};

void drawPolygon(DrawList& list, const Transform& toWorld, std::span<const Vec2> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the shape: with four corners, the last line runs from 3 back to 0.
        list.addLine(toWorld, corners[i], corners[(i + 1) % corners.size()], kLineWidth, kOutlineColor);
    }
}

}  // namespace

void SkeletonNode::draw(DrawList& list, const Transform& toWorld, Rgba color) const {
    const Pose& pose = currentPose();
    for (const std::size_t slot : pose.drawOrder()) {
        const auto& [attachment, tint] = pose.slots()[slot];
        // Skips empty slots, bounding boxes, which have no triangles, and attachments whose page
        // has no texture.
        if (!attachment || attachment->triangles.empty() || !pages_[attachment->page]) continue;
        list.addTriangles(pages_[attachment->page], toWorld, verticesOf(*attachment), attachment->texCoords,
                          attachment->triangles, color * tint * attachment->tint);
    }
    if (showsSlots_) drawSlotOutlines(list, toWorld);
    if (showsBones_) drawBones(list, toWorld);
}

// The span looks into `vertexBuffer_`, so the next call overwrites its points; finish with one
// attachment before asking for another.
std::span<const Vec2> SkeletonNode::verticesOf(const Attachment& attachment) const {
    vertexBuffer_.clear();
    for (const auto& vertex : attachment.vertices) {
        vertexBuffer_.push_back(pose_.worldVertex(attachment, vertex));
    }
    return vertexBuffer_;
}

void SkeletonNode::drawSlotOutlines(DrawList& list, const Transform& toWorld) const {
    for (const Slot& slot : pose_.slots()) {
        if (!slot.attachment) continue;
        const auto points = verticesOf(*slot.attachment);
        const auto& triangles = slot.attachment->triangles;
        // Without triangles the vertices themselves are the outline, joined in order. Four points
        // are drawn the same way, which spares a region the diagonal between its two triangles.
        if (triangles.empty() || points.size() == 4) {
            drawPolygon(list, toWorld, points);
            continue;
        }
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            drawPolygon(list, toWorld,
                        std::array{points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]});
        }
    }
}

void SkeletonNode::drawBones(DrawList& list, const Transform& toWorld) const {
    for (std::size_t i = 0; i < data_.bones.size(); ++i) {
        const Bone& bone = pose_.bones()[i];
        // A root bone has no parent to be joined to.
        if (const auto& parent = data_.bones[i].parent) {
            list.addLine(toWorld, pose_.bones()[*parent].worldPosition(), bone.worldPosition(), kLineWidth,
                         kBoneColor);
        }
        // A bone extends along its own x axis, so its tip is (length, 0) taken through `world`.
        list.addLine(toWorld, bone.worldPosition(), bone.world.apply({data_.bones[i].length, 0}), kBoneWidth,
                     kBoneColor);
    }
    // A second pass, so that the joints are added after every bone line.
    for (const Bone& bone : pose_.bones()) {
        list.addQuad(nullptr, toWorld, Rect::around(bone.worldPosition(), kJointSize), {}, kJointColor);
    }
}

}  // namespace engine
