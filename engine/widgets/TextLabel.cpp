/*
 * Renders text with SDL_ttf into a texture and draws it as one quad. `layOut` makes the texture
 * from the current text and style and derives the content size from it; `draw` merely places the
 * finished texture, so drawing never renders letters again.
 */
#include "engine/widgets/TextLabel.h"

#include <SDL_ttf.h>

#include "engine/base/LoadedOnce.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Twice the design resolution keeps the letters crisp in a large window.
constexpr float kPixelsPerPoint = 2;

TTF_Font* openFont(const std::string& file) {
    const auto path = files::require(file);
    if (!path) return nullptr;
    // SDL_ttf is started by the first font that needs it. The size of 32 is provisional, since
    // `render` sets its own each time.
    TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path->c_str(), 32) : nullptr;
    if (!font) logLine("Not a font: %s", file.c_str());
    return font;
}

Texture* render(const std::string& text, const TextLabel::Style& style) {
    TTF_Font* font = loadedOnce<openFont>(style.font);
    if (!font || text.empty()) return nullptr;
    constexpr std::array kAlignments{TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    // Size and alignment are state of the font, not arguments of the rendering call, so they must
    // be set before it every time.
    TTF_SetFontSize(font, static_cast<int>(style.size * kPixelsPerPoint));
    TTF_SetFontWrappedAlign(font, kAlignments[static_cast<int>(style.alignment)]);
    // A width of 150 points wraps at 300 pixels; zero makes SDL_ttf break at newlines only.
    const auto wrapAt = static_cast<Uint32>(style.dimensions.width * kPixelsPerPoint);
    auto image =
        Image::adopt(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrapAt));
    return image ? make<Texture>(std::move(*image), kPixelsPerPoint) : nullptr;
}

}  // namespace

TextLabel::TextLabel(std::string_view text, Style style) : Label(text), style_(std::move(style)) {
    // Called here because a virtual call from Label's constructor would not reach this class.
    layOut();
}

void TextLabel::layOut() {
    texture_ = render(getText(), style_);
    const Size natural = texture_ ? texture_->getContentSize() : Size{};
    const Size fixed = style_.dimensions;
    setContentSize(
        {fixed.width > 0 ? fixed.width : natural.width, fixed.height > 0 ? fixed.height : natural.height});
}

void TextLabel::draw(DrawList& list, const Transform& toWorld, Rgba color) const {
    if (!texture_) return;
    const Size size = texture_->getContentSize();
    // The alignment values 0, 1 and 2 become shares of 0, 0.5 and 1 of the spare width. Centred
    // text 200 wide in a label of 300 starts at 50.
    const float share = static_cast<float>(style_.alignment) / 2;
    const Vec2 corner{(getWidth() - size.width) * share, (getHeight() - size.height) / 2};
    list.addQuad(texture_, toWorld, Rect::at(corner, size), {0, 0, 1, 1}, color);
}

}  // namespace engine
