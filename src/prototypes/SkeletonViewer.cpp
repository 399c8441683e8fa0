/*
 * Puts one logging skeleton on stage; a touch picks the next display state by reading the current
 * one back from the skeleton, so there is no separate counter to keep in step.
 */
#include "prototypes/SkeletonViewer.h"

using namespace engine;

namespace {
constexpr float kSlowMotion = 0.3f;
}  // namespace

void SkeletonViewer::show(std::string_view skeletonFile, std::string_view atlasFile) {
    addFrame();
    skeleton_ = addLoggingSkeleton(skeletonFile, atlasFile);
    setTouchMode(TouchMode::Share);
}

bool SkeletonViewer::onTouchBegan(const Touch&) {
    if (!skeleton_->showsBones()) {
        skeleton_->setShowsBones(true);
    } else if (skeleton_->getTimeScale() == 1) {
        skeleton_->setTimeScale(kSlowMotion);
    } else {
        skeleton_->setTimeScale(1);
        skeleton_->setShowsBones(false);
    }
    return true;
}
