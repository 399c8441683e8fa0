/*
 * Moves the jumper by its speed once a frame, with gravity taken off first. Before play it hops
 * without needing any ground, and a landing outside the idle state becomes the leap that starts
 * the game. During play only bounces renew the upward speed, and too long a fall ends it.
 */
#include "minigames/jumper/Jumper.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr float kGravity = 0.5f;
constexpr float kHopSpeed = 16;
constexpr float kBounceSpeed = 18;
constexpr float kLeapSpeed = 2 * kBounceSpeed;
constexpr const char* kBounceSound = "WhackBoo_normal.mp3";

}  // namespace

Jumper::Jumper() : PicturedSprite(MiniGameUtil::getJumpPath("dh1.png")) {
    hop();
    scheduleUpdate();
}

void Jumper::update(float) {
    if (hasFallenOut()) return;
    YSpeedUpdate();
    comfirmGameOver();
}

void Jumper::YSpeedUpdate() {
    speed_.y -= kGravity;
    // A hop starts at 16 and loses 0.5 a frame, so the moves run from 15.5 down to -15.5 and
    // cancel out. The jumper lands at the height it left.
    if (!isPlaying()) return speed_.y <= -kHopSpeed ? land() : move();

    // Holds the height where the current fall began, and is cleared whenever the jumper rises, so
    // separate falls do not add up.
    fallStart_ = speed_.y < 0 ? std::optional(fallStart_.value_or(getPositionY())) : std::nullopt;
    move();
}

void Jumper::comfirmGameOver() {
    if (fallStart_ && *fallStart_ - getPositionY() > kMiniGameSizeDevice.height) state_ = State::FallenOut;
}

void Jumper::move() {
    Vec2 position = getPosition() + speed_;
    if (position.x > kMiniGameSizeDevice.width) {
        position.x = 0;
    } else if (position.x < 0) {
        position.x = kMiniGameSizeDevice.width;
    }
    setPosition(position);
    // Only ever grows, in whole points.
    greatestHeight_ = std::max(greatestHeight_, static_cast<int>(position.y));
}

void Jumper::land() {
    audio::playEffect(kBounceSound);
    if (state_ == State::Idle) return hop();
    state_ = State::Playing;
    // From 36, the leap rises 1278 points in 72 frames if no block is touched.
    speed_.y = kLeapSpeed;
}

void Jumper::hop() {
    speed_.y = kHopSpeed;
    showPoses({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, 0.1f);
}

void Jumper::bounce() {
    // A bounce never slows the jumper: a speed of 30 stays, while -10 becomes 18.
    speed_.y = std::max(speed_.y, kBounceSpeed);
    showPoses({"dh5.png", "dh4.png", "dh5.png"}, 0.05f);
    audio::playEffect(kBounceSound);
}

void Jumper::showPoses(std::initializer_list<std::string_view> poses, float secondsEach) {
    picture()->runAction(animate(framesOf(MiniGameUtil::getJumpPath, poses), secondsEach));
}
