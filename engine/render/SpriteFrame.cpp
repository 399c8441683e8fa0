/*
 * Makes frames that cover whole textures and converts a frame's rectangle from points to fractions
 * of its picture.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame SpriteFrame::whole(Texture* texture) {
    return {texture, texture ? Rect::at({}, texture->getContentSize()) : Rect{}};
}

SpriteFrame SpriteFrame::fromFile(std::string_view file) {
    return whole(textureCache().load(file));
}

SpriteFrame SpriteFrame::named(std::string_view name) {
    reportMissing(name);
    return {};
}

Rect SpriteFrame::uv() const {
    // In a picture of 200 x 100 points, the rectangle (50, 0, 100, 50) becomes (0.25, 0, 0.5,
    // 0.5).
    const Size size = texture->getContentSize();
    return {rect.x / size.width, rect.y / size.height, rect.width / size.width, rect.height / size.height};
}

}  // namespace engine
