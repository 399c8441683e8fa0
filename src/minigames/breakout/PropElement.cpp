/*
 * Moves the pickups and the rocket. A pickup is one sprite used again and again: `dropFrom()`
 * shows it, `fall()` lowers it and, when the paddle catches it, hides it and asks the game for a
 * ball or a rocket. The rocket follows the paddle until `fire()` sets `moving_`.
 */
#include "minigames/breakout/PropElement.h"

#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr float kFallSpeed = dynamicValue(1.5f);
constexpr float kRocketSpeed = dynamicValue(2);

/// By `PropKind`.
constexpr std::array kPictures{"daoju3.png", "daoju1.png", "daoju2.png"};

}  // namespace

PropElement::PropElement(MiniGameBreakOutScene& game, PropKind kind)
    : BreakOutElement(game, kPictures.at(static_cast<std::size_t>(kind))), kind_(kind) {
    setVisible(kind == PropKind::Rocket);
}

void PropElement::dropFrom(Vec2 position) {
    setPosition(position);
    setVisible(true);
    moving_ = true;
    --dropsLeft_;
}

void PropElement::step() {
    if (kind_ == PropKind::Rocket) {
        RocketProcess();
    } else if (moving_ && game().hasBallInPlay()) {
        fall();
    }
}

void PropElement::fall() {
    const Plate& paddle = game().paddle();
    // Taken before the move, so the step that crosses the line can still be a catch. A pickup
    // below it can no longer be caught.
    const bool withinReach = getPositionY() > 0.8f * paddle.getHeight();
    setPositionY(getPositionY() - kFallSpeed);
    if (!withinReach || !touches(paddle)) return;

    // Makes the pickup free to drop again, if it has drops left.
    moving_ = false;
    setVisible(false);
    if (kind_ == PropKind::BallPickup) {
        game().AddBallToScene();
    } else {
        game().addRocket();
    }
}

void PropElement::RocketProcess() {
    // Before firing, only x follows the paddle; after it, x stays fixed and only y grows.
    if (!moving_) return setPositionX(game().paddle().getPositionX());
    setPositionY(getPositionY() + kRocketSpeed);
    if (getPositionY() > game().field().top + 0.1f * kMiniGameSizeDevice.height) game().removeRocket();
}
