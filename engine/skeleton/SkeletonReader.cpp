/*
 * Turns skeleton JSON into `SkeletonData`, with the atlas at hand for its attachments.
 * `readSkeleton` parses the text and `read` fills one `data` object section by section: bones,
 * slots, skins, setup attachments, animations. Later sections look up names in what earlier ones
 * stored, so the order of the steps matters.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/skeleton/SkeletonJson.h"

namespace engine {
namespace {

using namespace skeleton_json;

BoneData readBone(const Json& json, const Context& context) {
    allowOnly(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length", "color"});
    BoneData bone{
        json.at("name"), {}, placement(json, context.scale), number(json, "length", 0) * context.scale};
    // The name is looked up among the bones stored so far, so a parent has to come before its
    // children in the list.
    if (json.contains("parent")) bone.parent = indexOf(context.data.bones, json.at("parent"));
    return bone;
}

SlotData readSlot(const Json& json, const Context& context) {
    allowOnly(json, {"name", "bone", "attachment", "color"});
    return {json.at("name"), indexOf(context.data.bones, json.at("bone")), tint(json)};
}

void readSkins(const Json& skins, std::vector<SlotData>& slots, const Context& context) {
    allowOnly(skins, {"default"});
    for (const auto& [slotName, attachments] : table(skins, "default")) {
        SlotData& slot = slots[indexOf(slots, slotName)];
        for (const auto& [name, json] : attachments.get_ref<const Json::object_t&>()) {
            slot.attachments[name] = readAttachment(name, json, slot, context);
        }
    }
}

SkeletonData read(const Json& root, const Atlas& atlas, float scale) {
    allowOnly(root, {"skeleton", "bones", "slots", "skins", "events", "animations"});
    SkeletonData data;
    const Context context{data, atlas, root, scale};

    for (const Json& bone : list(root, "bones")) data.bones.push_back(readBone(bone, context));
    const auto& slots = list(root, "slots");
    for (const Json& slot : slots) data.slots.push_back(readSlot(slot, context));
    if (root.contains("skins")) readSkins(root.at("skins"), data.slots, context);
    // Attachments are resolved in a second pass because the skins have to fill `slot.attachments`
    // first. Both lists share their indices: `slots[2]` became `data.slots[2]`.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        data.slots[i].setupAttachment = namedAttachment(data.slots[i], slots[i], "attachment");
    }
    for (const auto& [name, animation] : table(root, "animations")) {
        data.animations.push_back(readAnimation(name, animation, context));
    }
    return data;
}

}  // namespace

SkeletonData readSkeleton(std::string_view json, const Atlas& atlas, float scale) {
    try {
        return read(Json::parse(json), atlas, scale);
    } catch (const Json::exception& error) {
        // A missing key or a wrong type also throws a `Json::exception`, so callers have a single
        // error type to catch.
        throw FormatError(error.what());
    }
}

}  // namespace engine
