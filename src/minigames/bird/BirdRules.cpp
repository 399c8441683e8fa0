/*
 * Holds the rules of the pickups and draws what comes next. The game layer first asks for a kind,
 * which depends on how far the bird has flown, and then for a group of that kind with its
 * positions and rising speeds. Both draws are random within the limits of the tables below, and
 * nothing is remembered between calls.
 */
#include "minigames/bird/BirdRules.h"

#include <array>

#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr float kHudHeight = 200;

// clang-format off
constexpr std::array<PickupRule, 4> kRules{{
    // picture     string       sound                  feedback       seconds  hit   group
    {"xin.png",    nullptr,     "WhackBoo_time.mp3",   "add3.png",     3,      1.0f, 1, 2},
    {"qiqiu1.png", "xian1.png", "WhackBoo_normal.mp3", "add1.png",     1,      0.7f, 2, 5},
    {"qiqiu2.png", "xian2.png", "WhackBoo_baohu.mp3",  "reduce3.png", -3,      0.7f, 2, 3},
    {"wuyun.png",  nullptr,     "WhackBoo_boom.mp3",   nullptr,        0,      0.7f, 2, 5},
}};
// clang-format on

/// Beyond `distance`, a draw from 1 to 99 picks the last kind whose limit it exceeds, or else hearts.
struct Stretch {
    float distance;
    int whiteBalloonsAbove;
    int blackBalloonsAbove;
    int darkCloudsAbove;
};

// A draw is at most 99 and has to exceed the limit, so this limit rules a kind out.
constexpr int kNever = 99;
// The farthest stretch comes first, because the search stops at the first one that the bird has
// passed.
constexpr std::array<Stretch, 3> kStretches{
    {{10000, 20, 40, 60}, {6000, 25, 50, kNever}, {4000, 40, kNever, kNever}}};

// Balloons start in the lowest fifth, as they rise later. Hearts and clouds keep their height, and
// their upper bound leaves one picture height free below the display.
float drawHeight(PickupKind kind, float pictureHeight) {
    const float height = kMiniGameSizeDevice.height;
    if (ruleOf(kind).isBalloon()) return randomBetween(0, 0.2f * height);
    return randomBetween((kind == PickupKind::Heart ? 0.35f : 0.5f) * height, skyTop() - pictureHeight);
}

}  // namespace

// The enum value is the index, so `kRules` must keep the order of `PickupKind`. A value outside
// the table makes `at` throw.
const PickupRule& ruleOf(PickupKind kind) {
    return kRules.at(static_cast<std::size_t>(kind));
}

float skyTop() {
    return kMiniGameSizeDevice.height - kHudHeight;
}

// With a `startOffset` of 500 and the bird at 7000, the stretch from 6000 applies, as 7000 exceeds
// 6500 but not 10500. A draw of 20 then gives a heart, 30 a white balloon and 60 a black one. Up
// to 4500 there are only hearts.
PickupKind drawPickupKind(float birdX, float startOffset) {
    for (const Stretch& stretch : kStretches) {
        if (birdX <= stretch.distance + startOffset) continue;
        const int draw = createRandomInt(1, 99);
        if (draw > stretch.darkCloudsAbove) return PickupKind::DarkCloud;
        if (draw > stretch.blackBalloonsAbove) return PickupKind::BlackBalloon;
        return draw > stretch.whiteBalloonsAbove ? PickupKind::WhiteBalloon : PickupKind::Heart;
    }
    return PickupKind::Heart;
}

PickupGroup drawPickupGroup(PickupKind kind, Size size, float birdX) {
    const PickupRule& rule = ruleOf(kind);
    const auto rowStart = static_cast<float>(birdX + 0.8 * kMiniGameSizeDevice.width);
    const int count = createRandomInt(rule.smallestGroup, rule.largestGroup);

    PickupGroup group;
    for (int i = 0; i < count; ++i) {
        PickupGroup::Member& member = group.members.emplace_back();
        if (rule.isBalloon()) member.riseSpeed = dynamicValue(randomBetween(1, 3));
        // The gap is drawn anew for each member and multiplied by its index, so the spacing is
        // uneven. For a width of 60, draws of 40 and 30 put the second and third members 100 and
        // 180 past the first, before `dynamicValue`.
        member.position.x = rowStart + i * dynamicValue(randomBetween(30, 50) + size.width);
        member.position.y = drawHeight(kind, size.height);
    }
    // `back()` needs at least one member, which holds because no rule has a smallest group below
    // 1.
    group.nextGroupX = group.members.back().position.x + dynamicValue(randomBetween(150, 300));
    return group;
}

float randomBetween(float min, float max) {
    return static_cast<float>(createRandomInt(static_cast<int>(min), static_cast<int>(max)));
}
