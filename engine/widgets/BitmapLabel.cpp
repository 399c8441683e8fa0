/*
 * Measures a line of text and draws it as one quad per glyph. The font counts in pixels and the
 * node in points, so both steps scale by `pointsPerPixel`, which needs the page; without one,
 * nothing is measured or drawn.
 */
#include "engine/widgets/BitmapLabel.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : Label(text), font_(BitmapFont::load(fontFile)) {
    if (!font_.pageFile.empty()) page_ = textureCache().load(font_.pageFile);
    // The base constructor cannot reach this override, so the first layout happens here, after the
    // page is loaded.
    layOut();
}

void BitmapLabel::layOut() {
    if (!page_) return;
    float width = 0;
    for (const unsigned char character : getText()) {
        if (const auto& glyph = font_.glyphs[character]) width += glyph->advance;
    }
    setContentSize(Size{width, font_.lineHeight} * pointsPerPixel());
}

void BitmapLabel::draw(DrawList& list, const Transform& toWorld, Rgba color) const {
    if (!page_) return;
    const Transform pixelsToWorld = toWorld * Transform{.a = pointsPerPixel(), .d = pointsPerPixel()};
    const Transform pixelsToUv{.a = 1 / page_->getPixelSize().width, .d = 1 / page_->getPixelSize().height};
    float pen = 0;
    for (const unsigned char character : getText()) {
        const auto& glyph = font_.glyphs[character];
        if (!glyph) continue;
        // Offsets run down from the top of the line, but y runs up: line height 20, offset 4 and
        // height 10 put the bottom at 6.
        const Vec2 corner{pen + glyph->offset.x, font_.lineHeight - glyph->offset.y - glyph->rect.height};
        list.addQuad(page_, pixelsToWorld, Rect::at(corner, glyph->rect.size()),
                     pixelsToUv.bounds(glyph->rect), color);
        pen += glyph->advance;
    }
}

}  // namespace engine
