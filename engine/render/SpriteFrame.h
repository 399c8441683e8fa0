#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a picture, in points from the picture's top left corner.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;

    /// All of a picture; without a picture, a frame of no size.
    static SpriteFrame whole(Texture* texture);
    static SpriteFrame fromFile(std::string_view file);

    /// A frame by name. No frames are registered by name, so the name is reported and the frame has no
    /// size.
    static SpriteFrame named(std::string_view name);

    /// The rectangle in texture coordinates. Needs a texture.
    Rect uv() const;
};

}  // namespace engine
