#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/FormatError.h"
#include "engine/skeleton/SkeletonData.h"

/// What the parts of the skeleton reader share. Everything here throws at input that it cannot follow.
namespace engine::skeleton_json {

using Json = nlohmann::json;

/// Refuses an object that has any other key.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys);

/// The member's array or object; an empty one when the member is absent.
const Json::array_t& list(const Json& object, const char* key);
const Json::object_t& table(const Json& object, const char* key);

/// Always finite.
float number(const Json& value);
float number(const Json& object, const char* key, float fallback);

/// A whole number from 0 up to, but not including, `limit`.
std::size_t index(const Json& value, std::size_t limit);

/// The member "color", written "rrggbbaa"; white when absent.
Rgba tint(const Json& object);

/// The members "x", "y", "rotation", "scaleX" and "scaleY".
Placement placement(const Json& object, float scale);

template <class Named>
std::size_t indexOf(const std::vector<Named>& items, const std::string& name) {
    if (const auto found = indexOfName(items, name)) return *found;
    throw FormatError("unknown name \"" + name + '"');
}

/// The slot's attachment that `object[key]` names; null when that is absent or null.
const Attachment* namedAttachment(const SlotData& slot, const Json& object, const char* key);

/// What has been read so far.
struct Context {
    const SkeletonData& data;
    const Atlas& atlas;
    const Json& root;
    float scale;
};

Attachment readAttachment(const std::string& name, const Json& json, const SlotData& slot,
                          const Context& context);
Animation readAnimation(const std::string& name, const Json& json, const Context& context);

}  // namespace engine::skeleton_json
