/*
 * Describes one small skeleton as text and offers helpers to parse it and compare boxes. read()
 * parses the atlas first, because attachments in the JSON refer to its regions by name.
 * animation() then looks up a clip in the parsed data, and near() judges a computed box against
 * one worked out by hand. Tests cut and replace exact pieces of both texts, so even a change of
 * spacing here can break them.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonReader.h"

/// A skeleton with one of everything, small enough to work out by hand.
namespace puppet {

// The region turned lies rotated on the page: its 30 by 10 pixels take up 10 across and 30 down,
// from (100, 0) to (110, 30).
inline constexpr const char* kAtlas = R"(
puppet.png
size: 200,100
format: RGBA8888
filter: Linear,Linear
repeat: none
plain
  rotate: false
  xy: 20, 10
  size: 40, 20
  orig: 40, 20
  offset: 0, 0
  index: -1
turned
  rotate: true
  xy: 100, 0
  size: 30, 10
  orig: 40, 20
  offset: 10, 0
  index: -1
)";

// The arm sits at (100, 0) turned by 90, so the hand, 50 along it, lands at (100, 50). A skinned
// vertex gives its bone count, then bone, x, y and weight for each bone: the last one is half of
// (0, -40) plus half of (100, 0), which makes (50, -20).
inline constexpr const char* kJson = R"({
"bones": [
  {"name": "root"},
  {"name": "arm", "parent": "root", "x": 100, "rotation": 90, "length": 50},
  {"name": "hand", "parent": "arm", "x": 50, "scaleX": 2}],
"slots": [
  {"name": "body", "bone": "root", "attachment": "plain"},
  {"name": "sleeve", "bone": "arm", "attachment": "skinned"},
  {"name": "glove", "bone": "hand", "attachment": "mesh", "color": "ff000080"},
  {"name": "target", "bone": "arm", "attachment": "box"},
  {"name": "prop", "bone": "hand"}],
"skins": {"default": {
  "body": {"plain": {"y": 10, "width": 40, "height": 20},
           "trimmed": {"path": "turned", "width": 40, "height": 20}},
  "sleeve": {"skinned": {"type": "skinnedmesh", "path": "plain", "uvs": [0,0, 1,0, 1,1], "triangles": [0,1,2],
                         "vertices": [1, 0,0,0,1,  1, 2,0,0,1,  2, 0,0,-40,0.5, 1,0,0,0.5]}},
  "glove": {"mesh": {"type": "mesh", "path": "plain", "uvs": [0,0, 1,0, 1,1, 0,1, 0,0.5],
                     "triangles": [0,1,2, 0,2,3, 0,3,4], "vertices": [0,0, 10,0, 10,10, 0,10, -5,5]}},
  "target": {"box": {"type": "boundingbox", "vertices": [-10,-20, 30,-20, 0,5]}}}},
"events": {"step": {"int": 7, "float": 0.5, "string": "left"}},
"animations": {
  "wave": {
    "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40}]},
              "root": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 100}]}},
    "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step", "string": "right"}]},
  "point": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -60}, {"time": 0.5, "angle": -60}]}}},
  "still": {},
  "everything": {
    "bones": {"arm": {"rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}],
                      "translate": [{"time": 0, "y": 4, "curve": "stepped"}, {"time": 1, "y": 8}]},
              "hand": {"scale": [{"time": 0, "x": 1, "curve": [0.42, 0, 1, 1]}, {"time": 1, "x": 2}]}},
    "slots": {"body": {"attachment": [{"time": 0.25, "name": "trimmed"}, {"time": 1, "name": null}],
                       "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ff00ff00"}]}},
    "drawOrder": [{"time": 0.5, "offsets": [{"slot": "body", "offset": 2}, {"slot": "prop", "offset": -4}]},
                  {"time": 1}]}}
})";

inline engine::SkeletonData read(float scale = 1) {
    return engine::readSkeleton(kJson, engine::readAtlas(kAtlas), scale);
}

// The result is a reference into data, so data must outlive it.
inline const engine::Animation& animation(const engine::SkeletonData& data, std::string_view name) {
    return data.animations.at(engine::indexOfName(data.animations, name).value());
}

inline testing::AssertionResult near(const engine::Rect& actual, const engine::Rect& expected) {
    const float error = (actual.origin() - expected.origin()).length() +
                        std::abs(actual.width - expected.width) + std::abs(actual.height - expected.height);
    // A NaN anywhere makes this comparison false and so counts as a mismatch.
    if (error < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height;
}

}  // namespace puppet
