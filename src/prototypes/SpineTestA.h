#pragma once

#include "prototypes/SkeletonViewer.h"

/// Tries a queue of animations with mixes, and a sprite that rides on a bone.
class SpineTestA : public TryOut<SpineTestA, SkeletonViewer> {
public:
    bool init() override;
    void update(float seconds) override;

private:
    void queueRoutine();

    const engine::Bone* gunTip_ = nullptr;
    engine::Ref<engine::Node> follower_;
};
