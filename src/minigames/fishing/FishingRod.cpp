/*
 * Drives a line and its hook through swinging, casting and reeling, one step a frame. Swinging
 * changes the angle, while casting and reeling change the length at the angle the cast began with.
 * Each step ends by placing both sprites from those two numbers, so the checks on the hook's
 * position see where the previous step left it.
 */
#include "minigames/fishing/FishingRod.h"

#include <numbers>

#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr float kWidestAngle = 60;

// Anchored at its top middle, so that the picture turns and stretches about the point it hangs
// from.
Sprite* addHanging(Node& layer, std::string_view picture, Vec2 position) {
    Sprite* sprite = addSprite(&layer, MiniGameUtil::getFishingPath(picture), position, 1);
    sprite->setAnchorPoint({0.5f, 1});
    return sprite;
}

}  // namespace

// `restY_` is worked out from `line_` and `length_`, so both must stay declared before it.
FishingRod::FishingRod(Node& layer, Vec2 pivot, float speed)
    : line_(addHanging(layer, "xian.png", pivot)),
      hook_(addHanging(layer, "gou.png", pivot)),
      speed_(speed),
      restY_(pivot.y - line_->getHeight() * length_) {
    placeSprites();
}

void FishingRod::step() {
    switch (state_) {
        case State::Swinging: swing(); break;
        case State::Casting: runOut(); break;
        case State::Reeling: reelIn(); break;
    }
    placeSprites();
}

void FishingRod::cast() {
    if (state_ == State::Swinging) state_ = State::Casting;
}

bool FishingRod::canHook(const Node& thing) const {
    return state_ != State::Swinging && !carrying_ &&
           thing.getBoundingBox().intersects(hook_->getBoundingBox());
}

void FishingRod::haul(float pace) {
    state_ = State::Reeling;
    carrying_ = true;
    pace_ = pace;
}

void FishingRod::swing() {
    angle_ += swingStep_;
    if (std::abs(angle_) >= kWidestAngle) swingStep_ = -swingStep_;
}

void FishingRod::runOut() {
    length_ += speed_;
    const auto [x, y] = hook_->getPosition();
    if (x < 0 || x > kMiniGameSizeDevice.width || y < 0) state_ = State::Reeling;
}

// At 60 degrees the hook hangs half the line's length down, so reeling ends once the length falls
// below 50, not 25.
void FishingRod::reelIn() {
    length_ -= speed_ * pace_;
    if (hook_->getPositionY() <= restY_) return;
    state_ = State::Swinging;
    carrying_ = false;
    pace_ = 1;
}

void FishingRod::placeSprites() {
    line_->setRotation(angle_);
    line_->setScaleY(length_);

    const float radians = angle_ * (std::numbers::pi_v<float> / 180);
    const Vec2 up{std::sin(radians), std::cos(radians)};
    hook_->setPosition(line_->getPosition() - up * (line_->getHeight() * length_));
    hook_->setRotation(angle_);
}
