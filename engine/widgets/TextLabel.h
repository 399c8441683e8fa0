#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"

namespace engine {

/// White UTF-8 text in a TrueType font. Each change of text makes a new texture.
class TextLabel : public Label {
public:
    /// The content file that serves as the system's font.
    static constexpr std::string_view kSystemFont = "fonts/system.ttf";

    struct Style {
        std::string font{kSystemFont};
        float size = 32;
        /// A width wraps the text; with a height it is centred vertically. Zero means as large as the text.
        Size dimensions;
        TextAlignment alignment = TextAlignment::Left;
    };

    static TextLabel* create(std::string_view text, Style style) {
        return make<TextLabel>(text, std::move(style));
    }
    TextLabel(std::string_view text, Style style);

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;

private:
    void layOut() final;

    Style style_;
    Ref<Texture> texture_;
};

}  // namespace engine
