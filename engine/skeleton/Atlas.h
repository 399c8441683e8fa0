#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// One picture packed into an atlas page.
struct AtlasRegion {
    std::size_t page = 0;
    /// The part of the picture that was packed, as fractions of the whole picture with y up. It is less than
    /// the unit square where transparent borders were trimmed.
    Rect kept;
    /// Texture coordinates of the picture's top left corner, and their change across and down the picture.
    Vec2 corner, across, down;

    /// Texture coordinates of a point of the picture, given as fractions from its top left corner.
    Vec2 texCoord(Vec2 fraction) const { return corner + across * fraction.x + down * fraction.y; }
};

/// Says where on which page each of a skeleton's pictures lies.
struct Atlas {
    std::vector<std::string> pages;  ///< Picture files, relative to the atlas's own folder.
    std::map<std::string, AtlasRegion> regions;
};

/// Reads the text format: a page's file name, its "key: value" lines, then each region's name and lines. A
/// blank line starts the next page. Throws FormatError.
Atlas readAtlas(std::string_view text);

}  // namespace engine
