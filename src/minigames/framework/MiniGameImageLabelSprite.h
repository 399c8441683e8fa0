#pragma once

#include "kit/RVImageLabelSprite.h"

using MiniGameImageLabelSpriteFileType = RVImageLabelSpriteFileType;
using MiniGameImageLabelSpriteTextAlignment = RVImageLabelSpriteTextAlignment;

/// The mini-games' label of digit pictures.
class MiniGameImageLabelSprite : public RVImageLabelSprite {
public:
    static MiniGameImageLabelSprite* node() { return engine::make<MiniGameImageLabelSprite>(); }

    /// Cheap enough to call every frame.
    void showNumber(int number) {
        if (const std::string text = std::to_string(number); text != getText()) setText(text);
    }
};
