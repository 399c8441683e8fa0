#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Without one (a missing file is reported) it has no size.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(std::string_view file) { return make<Sprite>(file); }
    static Sprite* create(const SpriteFrame& frame) { return make<Sprite>(frame); }

    explicit Sprite(const SpriteFrame& frame = {});
    explicit Sprite(std::string_view file) : Sprite(SpriteFrame::fromFile(file)) {}

    /// These three also set the content size.
    void setPicture(std::string_view file) { setFrame(SpriteFrame::fromFile(file)); }
    void setFrame(const SpriteFrame& frame);
    /// May be far larger than the picture, when that repeats (`Texture::setWrap`).
    void setTextureRect(const Rect& rect) { setFrame({frame_.texture, rect}); }

    Texture* getTexture() const { return frame_.texture; }

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;
    void describe(NodeFacts& facts) const override;

private:
    void drawRepeating(DrawList& list, const Transform& toWorld, Rgba color) const;

    SpriteFrame frame_;
};

}  // namespace engine
