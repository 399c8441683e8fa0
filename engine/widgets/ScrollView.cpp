/*
 * Moves a container vertically under a finger, lets it glide on and brings it back into range. The
 * touch handlers shift it at once, while `update` advances the current motion once a step: a drag
 * measures the speed, a glide uses it up, and homing covers the way to a goal. Every change of
 * offset goes through `moveContainer`, which tells the delegate.
 */
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// Speeds are in points a step, and shares apply once a step.
constexpr float kTopSpeed = 60;
constexpr float kRestingSpeed = 0.5f;
constexpr float kGlideKeeps = 0.95f;
constexpr float kOvershootKeeps = 0.55f;
constexpr float kHomingCovers = 0.3f;
constexpr float kPullPastEnd = 0.35f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    setTouchMode(TouchMode::Share);
    scheduleUpdate();
}

void ScrollView::setContainer(Node* container) {
    removeChild(container_);
    container_ = addChild(container);
    container->setAnchorPoint({0, 0});
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    // `motion_` stays as it is, so a delegate can correct the offset in the middle of a drag or
    // glide.
    if (!animated) return moveContainer(offset);
    goal_ = offset;
    motion_ = Motion::Homing;
}

void ScrollView::moveContainer(Vec2 offset) {
    // This also ends the recursion when a delegate sets a fixed limit from its callback: the
    // second request equals the offset and stops here.
    if (offset == getContentOffset()) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

float ScrollView::nearestInRange(float y) const {
    // A view 400 high and a container 1000 high give a range of -600 to 0. A container of only 300
    // gives top = 100, which wins in std::max and holds it at the upper edge.
    const float top = getHeight() - container_->getHeight() * container_->getScaleY();
    return std::max(top, std::min(y, 0.0f));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    motion_ = Motion::Dragged;
    speed_ = draggedThisStep_ = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isDragging()) return;
    const float pull = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previousLocation).y;
    // Several moves may arrive within one step, so they are summed until `update` takes them.
    draggedThisStep_ += pull;

    // Past an end the content lags behind the finger.
    const Vec2 offset = getContentOffset();
    const float end = nearestInRange(offset.y);
    // Dividing the shown overshoot by 0.35 recovers the finger's place. With the end at 0, an
    // offset of 35 means a finger at 100; a pull of 20 makes it 120, shown as 42.
    const float finger = end + (offset.y - end) / kPullPastEnd + pull;
    const float inRange = nearestInRange(finger);
    moveContainer({offset.x, inRange + (finger - inRange) * kPullPastEnd});
}

void ScrollView::onTouchEnded(const Touch&) {
    endDrag();
}

void ScrollView::onTouchCancelled(const Touch&) {
    speed_ = 0;
    endDrag();
}

void ScrollView::endDrag() {
    if (isDragging()) motion_ = Motion::Gliding;
}

void ScrollView::update(float) {
    switch (motion_) {
        case Motion::Dragged:
            // Averaging with the old speed smooths jerks, and a finger at rest halves it each
            // step: 40, 20, 10.
            speed_ = std::clamp((speed_ + std::exchange(draggedThisStep_, 0.0f)) / 2, -kTopSpeed, kTopSpeed);
            break;
        case Motion::Gliding: glide(); break;
        case Motion::Homing: home(); break;
        case Motion::Still: break;
    }
}

void ScrollView::glide() {
    const Vec2 offset = getContentOffset();
    const float inRange = nearestInRange(offset.y);
    speed_ *= inRange == offset.y ? kGlideKeeps : kOvershootKeeps;
    // Homing also pulls back content that came to rest past an end. Within range the goal is the
    // present offset, so it stops a step later.
    if (std::abs(speed_) < kRestingSpeed) return setContentOffset({offset.x, inRange}, true);
    moveContainer({offset.x, offset.y + speed_});
}

void ScrollView::home() {
    const Vec2 from = getContentOffset();
    // Covering 30 percent a step would never quite arrive (100, 70, 49 and so on), so the last
    // point is jumped.
    const bool arrives = (goal_ - from).length() < 1;
    moveContainer(arrives ? goal_ : from + (goal_ - from) * kHomingCovers);
    // The delegate may be holding the content back from a goal that it does not allow.
    if (arrives || getContentOffset() == from) motion_ = Motion::Still;
}

}  // namespace engine
