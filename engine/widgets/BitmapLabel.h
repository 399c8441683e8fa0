#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"

namespace engine {

struct BitmapFont;

/// One line in a bitmap font; cheap enough to change every frame. Characters that the font lacks are skipped.
class BitmapLabel : public Label {
public:
    static BitmapLabel* create(std::string_view text, std::string_view fontFile) {
        return make<BitmapLabel>(text, fontFile);
    }
    BitmapLabel(std::string_view text, std::string_view fontFile);

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;

private:
    void layOut() final;
    float pointsPerPixel() const { return page_->getContentSize().width / page_->getPixelSize().width; }

    const BitmapFont& font_;
    Ref<Texture> page_;
};

}  // namespace engine
