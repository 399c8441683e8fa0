#pragma once

#include <array>
#include <string_view>

#include "engine/base/Geometry.h"

/// What a speech bubble of the tutorial shows. Points are in the bubble picture's own space.
struct TipBubble {
    struct Picture {
        std::string_view file;
        engine::Vec2 position;
    };

    std::string_view background;
    /// The tip of its tail, or its centre.
    engine::Vec2 anchor;
    /// The words first. Unused places have no file.
    std::array<Picture, 4> pictures;
    engine::Vec2 buttonPosition{250, 74};
    std::string_view button = "kvt_ui_done_1.png";
    std::string_view pressedButton = "kvt_ui_done_2.png";
};
