#pragma once

#include <string>
#include <string_view>

#include "core/DesignSize.h"
#include "engine/scene/Node.h"
#include "kit/WZUtilities.h"

/// A random integer from `min` to `max`, both included. It is never negative: a `min` below 0 acts as 0. An
/// empty range gives that lower bound, without a draw.
int createRandomInt(int min, int max);

/// A length or speed that is written for a window 320 points wide, in design points.
constexpr float dynamicValue(float value) {
    return value + value;
}

/// How the mini-games fit the window, and where their files are.
struct MiniGameUtil {
    /// The smallest scale at which `size` covers the window, and the largest at which it fits in.
    static float calculateFillScaleTimes(engine::Size size) {
        return WZUtilities::calculateFillScaleTimes(size);
    }
    static float calculateFitScaleTimes(engine::Size size);

    /// These scale a layer that is laid out for `size` to fit the window, and push it against an edge.
    static void scaleLayerToMiddleBottom(engine::Node* layer, engine::Size size) {
        fit(layer, size, {0.5f, 0});
    }
    static void scaleLayerToMiddleTop(engine::Node* layer, engine::Size size) { fit(layer, size, {0.5f, 1}); }
    static void scaleLayerToLeftbottom(engine::Node* layer, engine::Size size) { fit(layer, size, {0, 0}); }
    static void scaleLayerToLeftTop(engine::Node* layer, engine::Size size) { fit(layer, size, {0, 1}); }
    static void scaleLayerToRightTop(engine::Node* layer, engine::Size size) { fit(layer, size, {1, 1}); }
    static void scaleLayerToRightbottom(engine::Node* layer, engine::Size size) { fit(layer, size, {1, 0}); }

    static std::string convertIntToString(int value) { return std::to_string(value); }

    /// All three are false on the desktop.
    static bool shouldShowHighRetinaImages() { return WZUtilities::shouldShowHighRetinaImages(); }
    static bool isIpad() { return WZUtilities::isIpadShow(); }
    static bool isPhoneRetina();

    static engine::Vec2 getLocationByTouchesInNode(const engine::Touch& touch, const engine::Node* node) {
        return WZUtilities::getPointInParentNode(touch, node);
    }

    // The path of a file in the framework's folder, and in each game's.

    static std::string getUICommonPath(std::string_view file) { return path("UICommon", file); }
    static std::string getGetJumpLadderPath(std::string_view file) { return path("JumpLadder", file); }
    static std::string getBirdFlyPath(std::string_view file) { return path("BirdFly", file); }
    static std::string getJumpPath(std::string_view file) { return path("Jump", file); }
    static std::string getBreakOutPath(std::string_view file) { return path("BreakOut", file); }
    static std::string getFishingPath(std::string_view file) { return path("Fishing", file); }
    static std::string getFindDiffPath(std::string_view file) { return path("FindDifferences", file); }
    static std::string getCardMemoryPath(std::string_view file) { return path("CardMemory", file); }
    static std::string getSortingPath(std::string_view file) { return path("Sorting", file); }
    static std::string getWhackBooPath(std::string_view file) { return path("WhackBoo", file); }
    static std::string getGetThingPath(std::string_view file) { return path("GetThing", file); }

private:
    /// `share` is how much of the spare room goes to the left of and below the layer.
    static void fit(engine::Node* layer, engine::Size size, engine::Vec2 share);
    static std::string path(std::string_view folder, std::string_view file);
};
