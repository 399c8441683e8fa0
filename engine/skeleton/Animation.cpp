/*
 * Poses a skeleton at a moment of an animation. Each timeline finds its current key by binary
 * search, eases towards the next one and mixes the result into what the pose already holds, so
 * animations applied one after another layer in call order.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Pose.h"

namespace engine {
namespace {

float blend(float fromAngle, float toAngle, float amount) {
    // From 350 to 10 the remainder of -340 is 20, so halfway is 360, not 180.
    return fromAngle + std::remainder(toAngle - fromAngle, 360.0f) * amount;  // The shorter way round.
}

Vec2 blend(Vec2 from, Vec2 to, float amount) {
    return from + (to - from) * amount;
}

Rgba blend(const Rgba& from, const Rgba& to, float amount) {
    return lerp(from, to, amount);
}

/// The last key at or before `time`; null before the first.
template <class Value>
const Key<Value>* keyAt(const Keys<Value>& keys, float time) {
    // Of keys that share a time, the last one wins.
    const auto later = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    return later == keys.begin() ? nullptr : &*std::prev(later);
}

template <class Value, class Part, class Owner>
void blendInto(std::span<Part> parts, Value Owner::*property, const std::vector<Timeline<Value>>& timelines,
               float time, float weight) {
    for (const auto& [target, keys] : timelines) {
        const Key<Value>* key = keyAt(keys, time);
        if (!key) continue;
        Value value = key->value;
        if (key != &keys.back()) {
            // There is a next key, and it lies later than `time`, so the divisor is above zero.
            const Key<Value>& next = key[1];
            value =
                blend(value, next.value, key->easing.progress((time - key->time) / (next.time - key->time)));
        }
        Value& shown = parts[target].*property;
        // At full weight the value is stored as it is, and what was there before leaves no trace.
        shown = weight < 1 ? blend(shown, value, weight) : value;
    }
}

}  // namespace

void Animation::apply(Pose& pose, float time, float weight) const {
    blendInto(pose.bones(), &Bone::rotation, rotations, time, weight);
    blendInto(pose.bones(), &Bone::position, positions, time, weight);
    blendInto(pose.bones(), &Bone::scale, scales, time, weight);
    blendInto(pose.slots(), &Slot::tint, tints, time, weight);
    for (const auto& [slot, keys] : attachments) {
        if (const auto* key = keyAt(keys, time)) pose.slots()[slot].attachment = key->value;
    }
    if (const auto* key = keyAt(drawOrders, time)) pose.setDrawOrder(key->value);
}

}  // namespace engine
