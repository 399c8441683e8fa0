/*
 * Checks in each step whether a ball or the flying rocket touches the brick, turns the ball back
 * and has the game remove the brick. Only a ball's hit can release a pickup.
 */
#include "minigames/breakout/Brick.h"

#include "engine/base/Log.h"
#include "minigames/breakout/MiniGameBreakOutScene.h"

using namespace engine;

Brick::Brick(MiniGameBreakOutScene& game, int picture)
    : BreakOutElement(game, format("zhuankuai%d.png", picture)) {}

void Brick::step() {
    for (Ball* ball : game().balls()) {
        if (ball->isLost() || !touches(*ball)) continue;
        const float y = ball->getPositionY();
        // A ball whose position is above or below the brick's edges came from there; otherwise it
        // hit a side.
        if (y > getPositionY() + getHeight() / 2 || y < getPositionY() - getHeight() / 2) {
            ball->reverseY();
        } else {
            ball->reverseX();
        }
        CreateProp();
        // Returning here keeps a second ball or the rocket from breaking, and counting, the same
        // brick again in this step.
        return game().breakBrick(*this);
    }
    HitRockrt();
}

void Brick::CreateProp() {
    if (getPositionY() < game().field().pickupLine) game().rollForPickup(getPosition());
}

void Brick::HitRockrt() {
    const PropElement* rocket = game().rocket();
    if (rocket && rocket->isMoving() && touches(*rocket)) game().breakBrick(*this);
}
