/*
 * Draws a frame of a texture as one quad. Setting a frame also sets the content size, so layout
 * and drawing agree. A texture that repeats along either axis takes a path of its own, which cuts
 * the quad down to what the view shows.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/scene/NodeFacts.h"

namespace engine {

Sprite::Sprite(const SpriteFrame& frame) {
    setAnchorPoint({0.5f, 0.5f});
    setFrame(frame);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setContentSize(frame.texture ? frame.rect.size() : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toWorld, Rgba color) const {
    if (!frame_.texture) return;
    if (frame_.texture->repeatsAcross() || frame_.texture->repeatsUpwards()) {
        drawRepeating(list, toWorld, color);
    } else {
        list.addQuad(frame_.texture, toWorld, Rect::at({}, frame_.rect.size()), frame_.uv(), color);
    }
}

// Single precision cannot address a pixel millions of points along a strip. So only the stretch in view is
// drawn, from an origin of its own, with whole repeats taken off its texture coordinates.
void Sprite::drawRepeating(DrawList& list, const Transform& toWorld, Rgba color) const {
    constexpr float kMargin = 4;
    const Rect inView = toWorld.inverse().bounds(Rect::at({}, list.view()));
    // Flooring moves the origin by less than 1 point, so with the margin the far edge still ends
    // more than 3 points past the view.
    const Rect stretch = Rect{std::floor(inView.x) - kMargin, std::floor(inView.y) - kMargin,
                              inView.width + 2 * kMargin, inView.height + 2 * kMargin}
                             .intersection(Rect::at({}, frame_.rect.size()));

    const Texture& texture = *frame_.texture;
    const Size picture = texture.getContentSize();
    // At 1000010 points with a period of 256, 3906 repeats come off and 74 / 256 is left, about
    // 0.29.
    const auto coordinate = [](double points, float period, bool repeats) {
        return static_cast<float>((repeats ? std::fmod(points, period) : points) / period);
    };
    const double left = double{frame_.rect.x} + stretch.x;
    // Node space has y up but texture rows run down: a stretch at 200, 300 high, in a frame 1000
    // high starts 500 below the frame's top.
    const double top = double{frame_.rect.y} + frame_.rect.height - stretch.y - stretch.height;
    const Rect uv{coordinate(left, picture.width, texture.repeatsAcross()),
                  coordinate(top, picture.height, texture.repeatsUpwards()), stretch.width / picture.width,
                  stretch.height / picture.height};
    list.addQuad(frame_.texture, toWorld * Transform{.tx = stretch.x, .ty = stretch.y},
                 Rect::at({}, stretch.size()), uv, color);
}

void Sprite::describe(NodeFacts& facts) const {
    if (frame_.texture) facts.picture = frame_.texture->getName();
}

}  // namespace engine
