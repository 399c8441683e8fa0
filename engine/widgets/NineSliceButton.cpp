/*
 * Handles its own touches and draws its picture as a grid of three by three quads. `held_` follows
 * whether the finger is inside and chooses the picture; lifting the finger clears it before the
 * callback runs.
 */
#include "engine/widgets/NineSliceButton.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeFacts.h"

namespace engine {
namespace {

// Where to cut one side. The caps keep a third of the picture's length, but at most half the
// button's, so that they cannot overlap: a picture of 30 gives 0, 10, 90, 100 on a length of 100,
// and 0, 6, 6, 12 on 12.
std::array<float, 4> cuts(float length, float pictureLength) {
    const float cap = std::min(pictureLength / 3, length / 2);
    return {0, cap, length - cap, length};
}

}  // namespace

NineSliceButton::NineSliceButton(std::string_view normal, std::string_view highlighted,
                                 std::function<void()> tapped)
    : normal_(textureCache().load(normal)),
      highlighted_(textureCache().load(highlighted)),
      tapped_(std::move(tapped)) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(textureCache().sizeOf(normal));
    setTouchMode(TouchMode::Swallow);
}

bool NineSliceButton::onTouchBegan(const Touch& touch) {
    held_ = isShown() && containsWorldPoint(touch.location);
    return held_;
}

void NineSliceButton::onTouchEnded(const Touch& touch) {
    held_ = false;
    if (containsWorldPoint(touch.location) && tapped_) tapped_();
}

void NineSliceButton::draw(DrawList& list, const Transform& toWorld, Rgba color) const {
    // Without a highlighted picture the normal one stays while held.
    Texture* picture = held_ && highlighted_ ? highlighted_ : normal_;
    if (!picture) return;
    const auto xs = cuts(getWidth(), picture->getContentSize().width);
    const auto ys = cuts(getHeight(), picture->getContentSize().height);
    constexpr float kThird = 1.0f / 3;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Rows count from the bottom but the picture from its top, so row 0 takes the third
            // that starts at 2/3.
            list.addQuad(picture, toWorld, slice, {column * kThird, (2 - row) * kThird, kThird, kThird},
                         color);
        }
    }
}

void NineSliceButton::describe(NodeFacts& facts) const {
    if (normal_) facts.picture = normal_->getName();
    facts.enabled = true;
}

}  // namespace engine
