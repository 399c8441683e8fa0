#pragma once

#include <vector>

#include "engine/base/Geometry.h"

enum class PickupKind { Heart, WhiteBalloon, BlackBalloon, DarkCloud };

/// File names are those in the game's folder.
struct PickupRule {
    const char* picture;
    /// Only balloons have one, and only they rise and kick the bird upwards.
    const char* string;
    const char* sound;
    /// Shows the seconds won or lost. The dark cloud has neither.
    const char* feedback;
    int seconds;
    /// How much of the hit boxes counts.
    float hitShare;
    int smallestGroup;
    int largestGroup;

    bool isBalloon() const { return string != nullptr; }
};

const PickupRule& ruleOf(PickupKind kind);

/// The lower edge of the head-up display.
float skyTop();

/// Hearts at first; white balloons, black balloons and dark clouds join in as the bird's x grows beyond
/// `startOffset`.
PickupKind drawPickupKind(float birdX, float startOffset);

struct PickupGroup {
    struct Member {
        engine::Vec2 position;
        /// In points a frame.
        float riseSpeed = 0;
    };

    std::vector<Member> members;
    /// The bird's x that brings on the next group.
    float nextGroupX = 0;
};

/// A row of pickups of one kind and size, beginning just beyond the window.
PickupGroup drawPickupGroup(PickupKind kind, engine::Size size, float birdX);

/// `createRandomInt` for lengths; the bounds are rounded down.
float randomBetween(float min, float max);
