#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/skeleton/Easing.h"

namespace engine {

struct Attachment;
class Pose;

/// A named moment of an animation, such as a footstep.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

template <class Value>
struct Key {
    float time = 0;  ///< Seconds from the animation's start.
    Value value{};
    Easing easing;  ///< Towards the next key.
};

/// Keys in order of time.
template <class Value>
using Keys = std::vector<Key<Value>>;

/// The keys of one property of one bone or slot. The values are final: the setup pose is already in them.
template <class Value>
struct Timeline {
    std::size_t target = 0;  ///< Index of the bone or slot.
    Keys<Value> keys;
};

struct Animation {
    std::string name;
    float duration = 0;  ///< The time of the last key.
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> positions;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<Rgba>> tints;
    std::vector<Timeline<const Attachment*>> attachments;
    Keys<std::vector<std::size_t>> drawOrders;
    Keys<SkeletonEvent> events;

    /// Moves what this animation keys, and nothing else, `weight` (0..1) of the way to its value at `time`.
    /// A timeline has no say before its first key and holds its last. Attachments and the draw order cannot
    /// be blended and switch whatever the weight.
    void apply(Pose& pose, float time, float weight) const;
};

}  // namespace engine
