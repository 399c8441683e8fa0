#pragma once

#include "prototypes/TryOutLayer.h"

/// A try-out of one skeleton, in which touches go round: bones shown, bones shown in slow motion, normal.
class SkeletonViewer : public TryOutLayer {
protected:
    /// Builds the frame and the skeleton, and switches touch on.
    void show(std::string_view skeletonFile, std::string_view atlasFile);

    bool onTouchBegan(const engine::Touch& touch) override;

    engine::Ref<engine::SkeletonNode> skeleton_;
};
