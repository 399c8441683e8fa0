/*
 * Lets a dragged handle drive the animation: the drag callbacks run dragStep(), which limits the
 * handle, turns its place into progress and advances the skeleton by the distance covered.
 */
#include "prototypes/SpineTestD.h"

#include "core/DesignSize.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {
constexpr float kSecondsPerSweep = 0.5f;
}  // namespace

bool SpineTestD::init() {
    skeleton_ = addLoggingSkeleton("armature/spineboy.json", "armature/spineboy.atlas");
    skeleton_->setAnimation(0, "run", true);
    skeleton_->update(0);

    handle_ = addChild(RVTouchableSprite::create("kvt_ui_get_1.png"));
    handle_->setDelegate(this);
    lastPosition_ = {handle_->getWidth() / 2, 100};
    handle_->setPosition(lastPosition_);

    setTouchMode(TouchMode::Share);
    return true;
}

void SpineTestD::dragStep() {
    const float left = handle_->getWidth() / 2;
    const float right = kSizeDevice.width - left;

    // The handle has followed the finger; it may only go on towards the end that it is heading for.
    const float x = handle_->getPositionX();
    // The last position is one of the limits, so moving back counts as standing still: heading
    // right from 200, a finger at 150 leaves x at 200.
    lastPosition_.x =
        movesRight_ ? std::clamp(x, lastPosition_.x, right) : std::clamp(x, left, lastPosition_.x);
    handle_->setPosition(lastPosition_);

    // The old progress is kept for the step below: from 0.2 to 0.6 the animation advances 0.4 *
    // 0.5 = 0.2 seconds.
    const float previous = std::exchange(progress_, (lastPosition_.x - left) / (right - left));
    logLine(">>>: %f", progress_);
    // Exact comparison works because clamping yields the end value itself.
    if (progress_ == (movesRight_ ? 1 : 0)) movesRight_ = !movesRight_;
    skeleton_->update(std::abs(progress_ - previous) * kSecondsPerSweep);
}
