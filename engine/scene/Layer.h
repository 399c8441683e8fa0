#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size. Its position is that of its bottom left corner, whatever its anchor; it
/// scales about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of a screen; see `Director`. It may also be another node's child.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color, std::uint8_t opacity) { return make<ColorLayer>(color, opacity); }
    explicit ColorLayer(Color color = kBlack, std::uint8_t opacity = 0);

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;
};

}  // namespace engine
