#pragma once

#include "minigames/framework/PicturedSprite.h"

/// A cell of the grid. It stays at the game's origin, so its sprite's position is a position in the game.
class Picture : public PicturedSprite {
public:
    using PicturedSprite::PicturedSprite;

    engine::Sprite* pictureSprite() const { return picture(); }
};
