#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// A font of pictures in the text ".fnt" format: one page, characters up to 255, measures in pixels.
struct BitmapFont {
    struct Glyph {
        Rect rect;    ///< on the page, from its top left corner
        Vec2 offset;  ///< from the pen and the top of the line to the glyph's top left corner
        float advance = 0;
    };

    /// Read once and kept. A missing or malformed file is logged and gives a font without glyphs.
    static const BitmapFont& load(std::string_view file);

    std::string pageFile;
    float lineHeight = 0;
    std::array<std::optional<Glyph>, 256> glyphs;
};

}  // namespace engine
