/*
 * Draws a text as a row of sprites, one for each character found in the picture map. The map has
 * to be filled before a text is set, since the lookup happens then and the sprites are not
 * revisited when a mapping changes. Each new text discards the old sprites and builds new ones.
 */
#include "kit/RVImageLabelSprite.h"

#include "engine/scene/NodeFacts.h"

using namespace engine;

void RVImageLabelSprite::mapTextWithImageName(std::string_view character, std::string_view picture) {
    // Text of any other length is ignored, and mapping a character again replaces its picture.
    if (character.size() == 1) pictures_[character.front()] = picture;
}

void RVImageLabelSprite::mapDigits(std::string_view prefix, int numberOfZero) {
    for (int digit = 0; digit <= 9; ++digit) {
        // With the prefix "n" and numberOfZero 5, the digit 0 gets "n5.png" and 9 gets "n14.png".
        mapTextWithImageName(std::to_string(digit),
                             std::string(prefix) + std::to_string(numberOfZero + digit) + ".png");
    }
}

void RVImageLabelSprite::setTextWithSpace(std::string_view text, float space, FileType fileType,
                                          Alignment alignment) {
    space_ = space;
    // Keeps the whole text, including characters without a picture, so it can be longer than
    // getImageLabelCount.
    text_ = text;
    glyphs_.clear();
    removeAllChildren();

    float width = 0;
    for (const char character : text_) {
        const auto picture = pictures_.find(character);
        if (picture == pictures_.end()) continue;
        const auto load = fileType == FileType::File ? SpriteFrame::fromFile : SpriteFrame::named;
        width += glyphs_.emplace_back(Sprite::create(load(picture->second)))->getWidth() + space;
    }

    // The total width is needed first, hence the second loop. Three glyphs 20 wide with a space of
    // 2 total 66, as the last one's space counts too; centred, they stand at -33, -11 and 11.
    const float start = alignment == Alignment::Left     ? 0
                        : alignment == Alignment::Center ? -width / 2
                                                         : -width;
    int place = 0;
    for (Sprite* glyph : glyphs_) {
        glyph->setAnchorPoint(glyphAnchor_);
        glyph->setPosition(start + place++ * (glyph->getWidth() + space), 0);
        addChild(glyph);
    }
}

void RVImageLabelSprite::setColor(Color color) {
    for (Sprite* glyph : glyphs_) glyph->setColor(color);
}

void RVImageLabelSprite::describe(NodeFacts& facts) const {
    facts.text = text_;
}
