/*
 * Moves the bird one step a frame and decides when its flight is over. While it glides only its x
 * changes; in flight a hold and gravity also work on the vertical speed, and after each move the
 * bird is checked against the ceiling and the ground. Once it is down, `update` does nothing more.
 */
#include "minigames/bird/Bird.h"

#include "engine/actions/Actions.h"
#include "kit/Stagecraft.h"
#include "minigames/bird/BirdRules.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getBirdFlyPath;

constexpr float kGlideSpeed = 4;
constexpr float kFlightSpeed = 7;
constexpr float kFlapSpeed = 6;
constexpr float kKickSpeed = 18;
constexpr float kGravity = 1;

}  // namespace

Bird::Bird() : PicturedSprite(path("n1.png")), speed_{kGlideSpeed, 0} {
    picture()->runAction(forever(animate(framesOf(path, {"n1.png", "n2.png", "n3.png"}), 0.1f)));
    scheduleUpdate();
}

void Bird::takeOff() {
    state_ = State::Flying;
    speed_ = {kFlightSpeed, kFlapSpeed};
}

void Bird::kickUpwards() {
    speed_.y = kKickSpeed;
}

void Bird::knockOut() {
    loseControl();
    // Zero sideways speed is also the mark that `isKnockedOut` reads, so nothing else may set it
    // to zero.
    speed_.x = 0;
    // The endless wing animation has to stop first, or its next frame would replace the
    // knocked-out picture.
    picture()->stopAllActions();
    picture()->setPicture(path("n4.png"));

    Sprite* stars = addSprite(getParent(), path("dian1.png"), getPosition(), getLocalZOrder());
    stars->runAction(
        sequence(repeat(animate(framesOf(path, {"dian1.png", "dian2.png"}), 0.1f), 2), fadeOut(0.2f)));
}

void Bird::update(float) {
    if (isDown()) return;
    YSpeedUpdate();
    if (isFlying()) comfirmGameOver();
}

void Bird::YSpeedUpdate() {
    if (isFlying()) {
        // Lifts the speed to 6 but never lowers it, so a held bird climbs a steady 5 a frame after
        // gravity, while a balloon's 18 runs on as 17, 16, 15 and so on until it meets that floor.
        if (held_) speed_.y = std::max(speed_.y, kFlapSpeed);
        speed_.y -= kGravity;
    }
    setPosition(getPosition() + speed_);
}

// Looks one step ahead at the ground, so the bird stops just above it instead of sinking in. With
// a half height of 30, a bird at 35 falling at 8 would reach 27, and so is down now.
void Bird::comfirmGameOver() {
    const float halfHeight = pictureSize().height / 2;
    if (getPositionY() > skyTop() - halfHeight) {
        held_ = false;
    } else if (getPositionY() + speed_.y < halfHeight) {
        state_ = State::Down;
        picture()->stopAllActions();
    }
}
