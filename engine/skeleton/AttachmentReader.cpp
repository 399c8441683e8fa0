/*
 * Builds an attachment from its JSON: vertices bound to bones and, for the kinds that show a
 * picture, texture coordinates and triangles that lay it over them. Each vertex names a run in the
 * list of influences, so rigid and skinned shapes share one form. Meshes read their vertices
 * before their surface, because the surface is checked against the vertex count. A bounding box
 * stops after its vertices.
 */
#include <limits>

#include "engine/skeleton/SkeletonJson.h"

namespace engine::skeleton_json {
namespace {

// Triangles store 16-bit indexes; with 65535 vertices the greatest is 65534.
constexpr std::size_t kMostVertices = std::numeric_limits<std::uint16_t>::max();

Vec2 pointAt(const Json& numbers, std::size_t first) {
    return {number(numbers.at(first)), number(numbers.at(first + 1))};
}

void addRigidVertex(Attachment& attachment, std::size_t bone, Vec2 position) {
    // The run starts at the present size, so this must come before the influence is added.
    attachment.vertices.push_back({attachment.influences.size(), 1});
    attachment.influences.push_back({bone, position});
}

/// x, y, x, y… in the space of the slot's bone.
void readRigidVertices(Attachment& attachment, const Json& numbers, std::size_t bone, float scale) {
    // With an odd count the last `pointAt` asks for a number past the end, and `at` throws.
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        addRigidVertex(attachment, bone, pointAt(numbers, i) * scale);
    }
}

/// For each vertex its number of bones, then bone, x, y and weight for each of them.
void readSkinnedVertices(Attachment& attachment, const Json& numbers, const Context& context) {
    for (std::size_t i = 0; i < numbers.size();) {
        const std::size_t count = index(numbers.at(i++), numbers.size());
        attachment.vertices.push_back({attachment.influences.size(), count});
        // The numbers 2, 0, 10, 0, 0.5, 1, -5, 0, 0.5 make one vertex, pulled by bones 0 and 1
        // with weight 0.5 each; `i` goes from 1 to 9.
        for (std::size_t pull = 0; pull < count; ++pull, i += 4) {
            attachment.influences.push_back({index(numbers.at(i), context.data.bones.size()),
                                             pointAt(numbers, i + 1) * context.scale,
                                             number(numbers.at(i + 3))});
        }
    }
}

const AtlasRegion& readPicture(Attachment& attachment, const Json& json, const Atlas& atlas) {
    const std::string path = json.value("path", attachment.name);
    const auto region = atlas.regions.find(path);
    if (region == atlas.regions.end()) throw FormatError("the atlas has no \"" + path + '"');
    attachment.page = region->second.page;
    attachment.tint = tint(json);
    return region->second;
}

void readRegion(Attachment& attachment, const Json& json, std::size_t bone, const Context& context) {
    const AtlasRegion& picture = readPicture(attachment, json, context.atlas);
    const Transform toBone = placement(json, context.scale).transform();
    const Size size = Size{number(json.at("width")), number(json.at("height"))} * context.scale;
    const Rect& kept = picture.kept;
    // The quad covers just the kept part, counter-clockwise from the bottom left.
    for (const Vec2 corner :
         {kept.origin(), {kept.maxX(), kept.y}, {kept.maxX(), kept.maxY()}, {kept.x, kept.maxY()}}) {
        // Positions count from the centre of the whole picture, so trimming does not shift it:
        // with 2 of 34 trimmed at the left, that edge lies at 2 - 17 = -15.
        const Vec2 fromCenter = Vec2{corner.x * size.width, corner.y * size.height} - size.center();
        addRigidVertex(attachment, bone, toBone.apply(fromCenter));
        // `kept` has y up while `texCoord` counts from the top, hence the flip.
        attachment.texCoords.push_back(picture.texCoord({corner.x, 1 - corner.y}));
    }
    attachment.triangles = {0, 1, 2, 0, 2, 3};
}

/// Lays the picture over a mesh's vertices.
void readSurface(Attachment& attachment, const Json& json, const Atlas& atlas) {
    const AtlasRegion& picture = readPicture(attachment, json, atlas);
    const std::size_t count = attachment.vertices.size();
    const Json& uvs = json.at("uvs");
    const Json& triangles = json.at("triangles");
    if (count > kMostVertices || uvs.size() != 2 * count || triangles.size() % 3 != 0) {
        throw FormatError("the lists of mesh \"" + attachment.name + "\" do not match");
    }
    for (std::size_t i = 0; i < count; ++i) {
        // These go in unflipped, as fractions from the picture's top left corner.
        attachment.texCoords.push_back(picture.texCoord(pointAt(uvs, 2 * i)));
    }
    for (const Json& corner : triangles) {
        // `count` is at most 65535 here, so an index below it survives the cast.
        attachment.triangles.push_back(static_cast<std::uint16_t>(index(corner, count)));
    }
}

}  // namespace

Attachment readAttachment(const std::string& name, const Json& json, const SlotData& slot,
                          const Context& context) {
    // "hull" and "edges" matter only to an editor.
    allowOnly(json, {"type", "name", "path", "color", "x", "y", "rotation", "scaleX", "scaleY", "width",
                     "height", "vertices", "uvs", "triangles", "hull", "edges"});
    // The name passed in holds unless the JSON gives another; it also finds the picture when there
    // is no path.
    Attachment attachment{json.value("name", name)};
    const std::string type = json.value("type", "region");
    if (type == "region") {
        readRegion(attachment, json, slot.bone, context);
    } else if (type == "boundingbox") {
        readRigidVertices(attachment, json.at("vertices"), slot.bone, context.scale);
    } else if (type == "mesh") {
        readRigidVertices(attachment, json.at("vertices"), slot.bone, context.scale);
        readSurface(attachment, json, context.atlas);
    } else if (type == "skinnedmesh") {
        readSkinnedVertices(attachment, json.at("vertices"), context);
        readSurface(attachment, json, context.atlas);
    } else {
        throw FormatError("attachments of type \"" + type + "\" are not supported");
    }
    return attachment;
}

}  // namespace engine::skeleton_json
