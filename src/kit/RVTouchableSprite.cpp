#include "kit/RVTouchableSprite.h"

#include <algorithm>

#include "kit/WZUtilities.h"

using namespace engine;

RVTouchableSprite::RVTouchableSprite(std::string_view picture) : Sprite(picture) {
    setTouchMode(TouchMode::Swallow);
}

void RVTouchableSprite::setTouchEnabled(bool enabled) {
    state_.touchEnabled = enabled;
    if (!enabled) state_.touching = false;
}

Rect RVTouchableSprite::getRect() const {
    if (state_.hitRect) return *state_.hitRect;
    const float finger = shouldShowHighRetinaImages() ? 100 : 50;
    return Rect::around(getContentSize().center(),
                        {std::max(getWidth(), finger), std::max(getHeight(), finger)});
}

bool RVTouchableSprite::shouldShowHighRetinaImages() {
    return WZUtilities::shouldShowHighRetinaImages();
}

bool RVTouchableSprite::onTouchBegan(const Touch& touch) {
    if (!state_.touchEnabled || !isShown()) return false;
    state_.touching = getRect().contains(convertToNodeSpace(touch.location));
    if (!state_.touching) return false;

    state_.lastTouchPoint = WZUtilities::getPointInParentNode(touch, getParent());
    if (delegate_) delegate_->didStartMovingSprite(this);
    return true;
}

void RVTouchableSprite::onTouchMoved(const Touch& touch) {
    if (!state_.touching) return;
    const Vec2 point = WZUtilities::getPointInParentNode(touch, getParent());
    setPosition(getPosition() + (point - state_.lastTouchPoint));
    state_.lastTouchPoint = point;
    if (delegate_) delegate_->didMoveSprite(this);
}

void RVTouchableSprite::onTouchEnded(const Touch&) {
    if (!state_.touching) return;
    state_.touching = false;
    if (delegate_) delegate_->didEndMovingSprite(this);
}
