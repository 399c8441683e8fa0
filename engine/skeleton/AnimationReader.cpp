/*
 * Turns the JSON of one animation into timelines of final values. The reader resolves bone and
 * slot names to indexes, folds the setup pose into the bones' keys, and raises the duration as
 * each list of keys is read. Bones and slots must already be in the context, since names, setup
 * values and draw orders are looked up there.
 */
#include "engine/skeleton/SkeletonJson.h"

namespace engine::skeleton_json {
namespace {

Easing readEasing(const Json& key) {
    const auto curve = key.find("curve");
    if (curve == key.end()) return {};
    if (curve->is_array() && curve->size() == 4) {
        const Json& handles = *curve;
        return Easing::bezier({number(handles[0]), number(handles[1])},
                              {number(handles[2]), number(handles[3])});
    }
    if (*curve == "stepped") return Easing::stepped();
    if (*curve == "linear") return {};
    throw FormatError("bad curve " + curve->dump());
}

/// Puts the named slots that many places further forward; the others keep their order in the places left.
std::vector<std::size_t> readDrawOrder(const Json& key, const std::vector<SlotData>& slots) {
    // One past the last slot, so it cannot be mistaken for a slot's index.
    const std::size_t vacant = slots.size();
    std::vector<std::size_t> order(slots.size(), vacant);
    std::vector<bool> placed(slots.size());
    for (const Json& move : list(key, "offsets")) {
        const std::size_t slot = indexOf(slots, move.at("slot"));
        // The sum is made in double because an offset may be negative: slot 2 with offset -1 goes
        // to place 1.
        const std::size_t place = index(static_cast<double>(slot) + number(move.at("offset")), slots.size());
        if (placed[slot] || order[place] != vacant) throw FormatError("draw order offsets collide");
        order[place] = slot;
        placed[slot] = true;
    }
    // With four slots and slot 0 moved by 2, slots 1, 2 and 3 fill the gaps and the order is 1, 2,
    // 0, 3. As many places are vacant as slots are left, so the search finds one each time and
    // need not look back.
    auto gap = order.begin();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (placed[slot]) continue;
        gap = std::find(gap, order.end(), vacant);
        *gap = slot;
    }
    return order;
}

/// A key's own values hold over those that the event is declared with.
SkeletonEvent readEvent(const Json& key, const Json& declarations) {
    const auto name = key.at("name").get<std::string>();
    Json values = declarations.at(name);
    values.update(key);
    // Reading the value as an int would silently cut 1.5 to 1, so its type is checked first.
    if (!values.value("int", Json(0)).is_number_integer()) {
        throw FormatError("bad int in event \"" + name + '"');
    }
    return {name, values.value("int", 0), number(values, "float", 0), values.value("string", "")};
}

class AnimationReader {
public:
    explicit AnimationReader(const Context& context) : context_(context) {}

    Animation read(const std::string& name, const Json& json) && {
        allowOnly(json, {"bones", "slots", "drawOrder", "events"});
        animation_.name = name;
        for (const auto& [bone, timelines] : table(json, "bones")) {
            readBone(indexOf(context_.data.bones, bone), timelines);
        }
        for (const auto& [slot, timelines] : table(json, "slots")) {
            readSlot(indexOf(context_.data.slots, slot), timelines);
        }
        animation_.drawOrders = readKeys(
            json, "drawOrder", [&](const Json& key) { return readDrawOrder(key, context_.data.slots); });
        // The declarations are looked up for each key, so a skeleton without them is fine as long
        // as its animations have no events.
        animation_.events = readKeys(
            json, "events", [&](const Json& key) { return readEvent(key, context_.root.at("events")); });
        return std::move(animation_);
    }

private:
    void readBone(std::size_t bone, const Json& json) {
        allowOnly(json, {"rotate", "translate", "scale"});
        const Placement& setup = context_.data.bones[bone].setup;
        // Angles add to the setup: 30 with a key of 15 gives 45.
        addTimeline(animation_.rotations, bone, json, "rotate",
                    [&](const Json& key) { return setup.rotation + number(key, "angle", 0); });
        // The setup position goes in as it stands; the scale applies to the key's offset alone.
        addTimeline(animation_.positions, bone, json, "translate", [&](const Json& key) {
            return setup.position + Vec2{number(key, "x", 0), number(key, "y", 0)} * context_.scale;
        });
        // Scales multiply the setup, so a missing axis counts as 1, not 0.
        addTimeline(animation_.scales, bone, json, "scale", [&](const Json& key) {
            return Vec2{setup.scale.x * number(key, "x", 1), setup.scale.y * number(key, "y", 1)};
        });
    }

    void readSlot(std::size_t slot, const Json& json) {
        allowOnly(json, {"attachment", "color"});
        addTimeline(animation_.tints, slot, json, "color", tint);
        addTimeline(animation_.attachments, slot, json, "attachment",
                    [&](const Json& key) { return namedAttachment(context_.data.slots[slot], key, "name"); });
    }

    template <class Value, class ReadValue>
    void addTimeline(std::vector<Timeline<Value>>& timelines, std::size_t target, const Json& json,
                     const char* property, ReadValue readValue) {
        // Without the property there is no timeline, and the animation leaves that part of the
        // pose alone.
        if (json.contains(property)) timelines.push_back({target, readKeys(json, property, readValue)});
    }

    template <class ReadValue, class Value = std::invoke_result_t<ReadValue, const Json&>>
    Keys<Value> readKeys(const Json& json, const char* property, ReadValue readValue) {
        Keys<Value> keys;
        float latest = 0;
        for (const Json& key : list(json, property)) {
            const float time = number(key.at("time"));
            // Playback finds keys by binary search and needs this order. Equal times pass; a
            // negative first time does not, as `latest` starts at 0.
            if (time < latest) throw FormatError("keys of \"" + animation_.name + "\" are out of order");
            latest = time;
            keys.push_back({time, readValue(key), readEasing(key)});
        }
        // Runs for each list, so the latest key of them all sets the duration, events and draw
        // orders included.
        animation_.duration = std::max(animation_.duration, latest);
        return keys;
    }

    const Context& context_;
    Animation animation_;
};

}  // namespace

Animation readAnimation(const std::string& name, const Json& json, const Context& context) {
    return AnimationReader(context).read(name, json);
}

}  // namespace engine::skeleton_json
