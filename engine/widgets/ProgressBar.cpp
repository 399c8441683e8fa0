/*
 * Shows part of a picture in proportion to a percentage and can animate that percentage. The
 * action reads the bar's value when it starts, then passes interpolated values through the public
 * setter, so they are clamped like any other.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NodeFacts.h"

namespace engine {
namespace {

class ProgressTo final : public IntervalAction {
public:
    ProgressTo(float seconds, float percentage) : IntervalAction(seconds), to_(percentage) {}

    void startWithTarget(Node& target) override {
        IntervalAction::startWithTarget(target);
        // The cast is to a reference, so a target that is not a ProgressBar throws std::bad_cast
        // here.
        bar_ = &dynamic_cast<ProgressBar&>(target);
        from_ = bar_->getPercentage();
    }
    void update(float t) override { bar_->setPercentage(std::lerp(from_, to_, t)); }

private:
    ProgressBar* bar_ = nullptr;
    float from_ = 0;
    float to_;
};

}  // namespace

ProgressBar::ProgressBar(std::string_view picture, Fill fill)
    : picture_(textureCache().load(picture)), fill_(fill) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(textureCache().sizeOf(picture));
}

void ProgressBar::setPercentage(float percentage) {
    // NaN is tested first because std::clamp would hand it back: its comparisons with NaN are all
    // false.
    percentage_ = std::isnan(percentage) ? 100 : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(DrawList& list, const Transform& toWorld, Rgba color) const {
    if (!picture_) return;
    const float across = fill_ == Fill::Rightwards ? percentage_ / 100 : 1;
    const float upwards = fill_ == Fill::Upwards ? percentage_ / 100 : 1;
    // Quad and texture rectangle shrink together, so the picture is cut off, not squeezed. At 25
    // percent upwards the texture part is {0, 0.75, 1, 0.25}, the lowest quarter.
    list.addQuad(picture_, toWorld, {0, 0, getWidth() * across, getHeight() * upwards},
                 {0, 1 - upwards, across, upwards}, color);
}

void ProgressBar::describe(NodeFacts& facts) const {
    if (picture_) facts.picture = picture_->getName();
    facts.percent = percentage_;
}

Ref<Action> progressTo(float seconds, float percentage) {
    return make<ProgressTo>(seconds, percentage);
}

}  // namespace engine
