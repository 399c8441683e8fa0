#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "kit/RVImageLabelSpriteFormated.h"

/// What the main game's screens ask about the device, and a few services that all of them use.
struct WZUtilities {
    /// The smallest scale at which a picture of that size covers the window.
    static float calculateFillScaleTimes(engine::Size size);

    /// Where the finger is in the node's own space.
    static engine::Vec2 getPointInParentNode(const engine::Touch& touch, const engine::Node* node) {
        return node->convertToNodeSpace(touch.location);
    }

    /// Whether start-up chooses the full-size pictures; true on the desktop.
    static bool isShowHighRetinaImages();
    static bool isIpadShow();
    /// Whether layouts use their measures for large Apple screens; false on the desktop.
    static bool shouldShowHighRetinaImages();

    static std::string convertIntToString(int value) { return std::to_string(value); }

    /// To be asked before anything that costs energy. When she has none and the newest level is being
    /// played, opens the energy dialog and returns true: the caller then stops.
    static bool doWithTiLiNotEnough();

    /// Labels of the large level digits, and of the coin digits.
    static RVImageLabelSpriteFormated* font_gk_number(RVImageLabelSpriteFileType fileType,
                                                      RVImageLabelSpriteTextAlignment alignment,
                                                      unsigned maxLength = 0, unsigned remainder = 0);
    static RVImageLabelSpriteFormated* font_coins_number(RVImageLabelSpriteFileType fileType,
                                                         RVImageLabelSpriteTextAlignment alignment,
                                                         unsigned maxLength = 0, unsigned remainder = 0);

    /// Draws the nodes, first to last, into a PNG in the writable path. `saved` gets its full path once the
    /// step is over.
    static void saveScreenToFile(const std::string& fileName,
                                 const std::vector<engine::Ref<engine::Node>>& nodes,
                                 std::function<void(const std::string& path)> saved);
};
