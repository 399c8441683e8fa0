#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

/// A point in a game's world with a picture centred on it. The picture's size is its hit box.
class PicturedSprite : public engine::Sprite {
public:
    explicit PicturedSprite(std::string_view file) : picture_(addChild(Sprite::create(file))) {}

    engine::Size pictureSize() const { return picture_->getContentSize(); }

    /// Whether the boxes of two siblings overlap when both are shrunk to `share` of their size. Edges that
    /// only touch do not count.
    bool overlaps(const PicturedSprite& other, float share = 1) const {
        const engine::Vec2 apart = other.getPosition() - getPosition();
        const engine::Vec2 reach = (pictureSize().center() + other.pictureSize().center()) * share;
        return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
    }

protected:
    engine::Sprite* picture() const { return picture_; }

private:
    engine::Ref<engine::Sprite> picture_;
};
