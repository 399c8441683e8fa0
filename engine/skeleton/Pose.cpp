/*
 * Keeps the moving state of one skeleton and works out where its bones and vertices stand.
 * Placements can be changed in any order, but `worldVertex` and `bounds` read only the bones'
 * `world` transforms, so `updateWorld` must run between a change and a measurement.
 */
#include "engine/skeleton/Pose.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {

float Bone::worldRotation() const {
    return static_cast<float>(std::atan2(world.b, world.a) * 180 / std::numbers::pi);
}

Pose::Pose(const SkeletonData& data)
    : data_(data), bones_(data.bones.size()), slots_(data.slots.size()), drawOrder_(data.slots.size()) {
    resetToSetup();
    updateWorld();
}

void Pose::resetToSetup() {
    // Assigns only the `Placement` part of the bone; `world` keeps its old value until
    // `updateWorld`.
    for (std::size_t i = 0; i < bones_.size(); ++i) static_cast<Placement&>(bones_[i]) = data_.bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = {data_.slots[i].setupAttachment, data_.slots[i].tint};
    }
    std::iota(drawOrder_.begin(), drawOrder_.end(), std::size_t{0});
}

void Pose::updateWorld() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Transform local = bones_[i].transform();
        const auto& parent = data_.bones[i].parent;
        // One pass is enough: a parent has a lower index, so its `world` is already new here.
        bones_[i].world = parent ? bones_[*parent].world * local : local;
    }
}

Vec2 Pose::worldVertex(const Attachment& attachment, const Attachment::Vertex& vertex) const {
    Vec2 sum;
    for (const auto& pull :
         std::span(attachment.influences).subspan(vertex.firstInfluence, vertex.influenceCount)) {
        // Weights are used as given: pulls of 0.5 towards (0, 0) and (10, 0) make (5, 0).
        sum += bones_[pull.bone].world.apply(pull.position) * pull.weight;
    }
    return sum;
}

Rect Pose::bounds(const Attachment& attachment) const {
    if (attachment.vertices.empty()) return {};
    Vec2 low{HUGE_VALF, HUGE_VALF};
    Vec2 high = -low;
    for (const auto& vertex : attachment.vertices) {
        const Vec2 point = worldVertex(attachment, vertex);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
