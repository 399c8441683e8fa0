/*
 * Turns parsed JSON into the checked values that the skeleton reader builds on. Absent members
 * become an empty container, a default or null, while present ones must have the right type and
 * range or the call throws.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::skeleton_json {
namespace {

template <class Container>
const Container& member(const Json& object, const char* key) {
    // Static, because callers receive a reference that must outlive this call.
    static const Container kNone;
    const auto found = object.find(key);
    return found == object.end() ? kNone : found->get_ref<const Container&>();
}

}  // namespace

void allowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (std::ranges::find(keys, key) == keys.end()) throw FormatError('"' + key + "\" is not supported");
    }
}

const Json::array_t& list(const Json& object, const char* key) {
    return member<Json::array_t>(object, key);
}

const Json::object_t& table(const Json& object, const char* key) {
    return member<Json::object_t>(object, key);
}

float number(const Json& value) {
    const auto wide = value.get<double>();
    // Checked while still a double: 1e39 fits there but not in a float.
    if (std::abs(wide) > std::numeric_limits<float>::max()) throw FormatError(value.dump() + " is too large");
    return static_cast<float>(wide);
}

float number(const Json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : number(*found);
}

std::size_t index(const Json& value, std::size_t limit) {
    const auto wide = value.get<double>();
    // Testing the double catches every bad case before the cast: with a limit of 3, 2 passes while
    // -1, 1.5 and 3 throw.
    if (wide < 0 || wide >= static_cast<double>(limit) || wide != std::floor(wide)) {
        throw FormatError("index " + value.dump() + " is out of range");
    }
    return static_cast<std::size_t>(wide);
}

Rgba tint(const Json& object) {
    const std::string text = object.value("color", "ffffffff");
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // `from_chars` stops at the first character that is not a hex digit, so "12345g78" ends early
    // and is refused. Eight digits exactly fill the 32 bits.
    if (text.size() != 8 || std::from_chars(text.data(), end, bits, 16).ptr != end) {
        throw FormatError("bad colour \"" + text + '"');
    }
    // The cast keeps the low eight bits: for "ff8000c0", a shift of 16 leaves ff80, which is cut
    // to 80, the green.
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Rgba::of({channel(24), channel(16), channel(8)}, channel(0));
}

Placement placement(const Json& object, float scale) {
    // Only the position is a length, so `scale` leaves the rotation and the scale factors alone.
    return {Vec2{number(object, "x", 0), number(object, "y", 0)} * scale,
            number(object, "rotation", 0),
            {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
}

const Attachment* namedAttachment(const SlotData& slot, const Json& object, const char* key) {
    const auto name = object.find(key);
    if (name == object.end() || name->is_null()) return nullptr;
    const auto found = slot.attachments.find(name->get_ref<const std::string&>());
    if (found == slot.attachments.end()) {
        throw FormatError("slot \"" + slot.name + "\" has no attachment " + name->dump());
    }
    // Points into the slot's own map, so it is good only while that entry exists.
    return &found->second;
}

}  // namespace engine::skeleton_json
