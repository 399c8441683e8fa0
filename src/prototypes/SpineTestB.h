#pragma once

#include "prototypes/SkeletonViewer.h"

/// Tries a one-shot animation on a second track: every touch makes the figure blink.
class SpineTestB : public TryOut<SpineTestB, SkeletonViewer> {
public:
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;
};
