/*
 * Launches the ball and moves it one step a frame, mirroring its velocity at the side walls and
 * the top; falling below the field's floor loses it.
 */
#include "minigames/breakout/Ball.h"

#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr float kSpeed = dynamicValue(4);

Vec2 drawLaunchVelocity() {
    // Half of the draws slant to the right and half to the left; the gaps between the ranges avoid
    // courses that are nearly upright or flat.
    const int degrees = createRandomInt(0, 99) <= 49 ? createRandomInt(25, 75) : createRandomInt(115, 165);
    const float angle = static_cast<float>(degrees) * 3.1415926f / 180;
    return Vec2{std::cos(angle), std::sin(angle)} * kSpeed;
}

}  // namespace

Ball::Ball(MiniGameBreakOutScene& game) : BreakOutElement(game, "qiu.png"), velocity_(drawLaunchVelocity()) {}

void Ball::SetBallPostion() {
    const BreakOutField& field = game().field();
    const Vec2 free = getPosition() + velocity_;
    const Vec2 walledIn{field.keepInside(free.x, getWidth()), std::min(free.y, field.top - getHeight() / 2)};
    // A coordinate that the walls have changed means that the ball would have passed them, so only
    // that axis is mirrored.
    if (walledIn.x != free.x) reverseX();
    if (walledIn.y != free.y) reverseY();
    if (walledIn.y < field.floor) lose();
    setPosition(walledIn);
}
