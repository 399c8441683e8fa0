#pragma once

#include "prototypes/SkeletonViewer.h"

/// Tries swapping an attachment: every touch picks one of four dresses.
class SpineTestC : public TryOut<SpineTestC, SkeletonViewer> {
public:
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;
};
