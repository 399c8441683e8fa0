/*
 * Sizes layers to the window and fills colour layers with one quad.
 */
#include "engine/scene/Layer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    // Read once, so a later change of design size does not resize the layer.
    setContentSize(windowSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
    Node::setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld, Rgba color) const {
    list.addQuad(nullptr, toWorld, Rect::at({}, getContentSize()), {}, color);
}

}  // namespace engine
