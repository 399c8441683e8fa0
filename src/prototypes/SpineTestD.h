#pragma once

#include "kit/RVTouchableSprite.h"
#include "prototypes/TryOutLayer.h"

/// Tries advancing an animation by hand: sweeping a handle from edge to edge and back hurries the runner.
class SpineTestD : public TryOut<SpineTestD>, public RVTouchableSpriteDelegate {
public:
    bool init() override;

    void didStartMovingSprite(RVTouchableSprite*) override { dragStep(); }
    void didMoveSprite(RVTouchableSprite*) override { dragStep(); }
    void didEndMovingSprite(RVTouchableSprite*) override {}

private:
    void dragStep();

    engine::Ref<engine::SkeletonNode> skeleton_;
    engine::Ref<RVTouchableSprite> handle_;
    engine::Vec2 lastPosition_;
    float progress_ = 0;  ///< 0 at the left end, 1 at the right.
    bool movesRight_ = true;
};
