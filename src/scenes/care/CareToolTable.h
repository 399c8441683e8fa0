#pragma once

#include <array>
#include <span>

#include "engine/base/Geometry.h"

inline constexpr int kToolsPerDesk = 4;

/// One of the 36 toys and tools of the care room. Which of them are locked, until when and for what
/// price is in `toolLockTable`, under the same tag.
struct CareTool {
    /// Where it lies on the desk.
    struct Place {
        float x;  ///< A fraction of the window's width.
        float y;  ///< Of the picture's centre.
        float scale;
    };

    /// Where on the princess it is used, and how the tip arrow points there.
    struct Target {
        const char* slot;
        const char* bone;
        engine::Vec2 arrowOffset;  ///< From the bone, in her space.
        float arrowRotation;
    };

    /// The box that stands for a tool on the desk; the tool is seen only once it is taken out.
    struct Box {
        const char* full = nullptr;
        const char* empty = nullptr;
    };

    /// The upright strip of its picture by which a lockable tool is grabbed, in fractions of the width.
    struct Grip {
        float left = 0.3f;
        float width = 0.6f;
    };

    int tag;  ///< The age's index from 1, times 100, plus the place on the desk from 0.
    const char* picture;
    Place place;
    Target target;
    const char* condition;  ///< Sent to the princess when the tool reaches its target.
    const char* state;      ///< Her state whose end gives the tool back.
    Box box = {};
    Grip grip = {};
    bool heldByTop = false;         ///< Its position, and so the point that must hit, is its top edge.
    bool returnsFromBelow = false;  ///< After use it rises into its place instead of flying back.
};

/// In tag order.
extern const std::array<CareTool, 36> careToolTable;

/// The tools of a display age, from left to right.
std::span<const CareTool> careToolsOfAge(int displayAge);
