#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/skeleton/Animation.h"

namespace engine {

/// Where something stands in the space of its parent bone.
struct Placement {
    Vec2 position;
    float rotation = 0;  ///< Degrees counter-clockwise, unlike a node's.
    Vec2 scale{1, 1};

    Transform transform() const;
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    Placement setup;
    float length = 0;
};

/// What a slot can show. Regions, meshes, skinned meshes and bounding boxes all become vertices that follow
/// bones: a region has four on the slot's bone, and a bounding box has no triangles to draw.
struct Attachment {
    /// One bone's pull on a vertex.
    struct Influence {
        std::size_t bone = 0;
        Vec2 position;  ///< In that bone's space.
        float weight = 1;
    };

    struct Vertex {
        std::size_t firstInfluence = 0;
        std::size_t influenceCount = 1;
    };

    std::string name;
    std::vector<Influence> influences;
    std::vector<Vertex> vertices;
    std::vector<Vec2> texCoords;           ///< One for each vertex.
    std::vector<std::uint16_t> triangles;  ///< Three vertex indices each.
    std::size_t page = 0;                  ///< Of the atlas.
    Rgba tint;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Rgba tint;
    std::map<std::string, Attachment, std::less<>> attachments;
    const Attachment* setupAttachment = nullptr;
};

/// All that a skeleton file holds, shared by every node that shows it. Every index in it is valid. It points
/// into itself, so it can be moved but not copied.
struct SkeletonData {
    SkeletonData() = default;
    SkeletonData(SkeletonData&&) = default;
    SkeletonData& operator=(SkeletonData&&) = default;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  ///< In the setup pose's drawing order.
    std::vector<Animation> animations;
};

/// The index of the bone, slot or animation of that name.
template <class Named>
std::optional<std::size_t> indexOfName(const std::vector<Named>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &Named::name);
    if (item == items.end()) return std::nullopt;
    return static_cast<std::size_t>(item - items.begin());
}

}  // namespace engine
