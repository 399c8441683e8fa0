/*
 * Moves the paddle within the side walls and decides for every ball that touches it whether it
 * bounces or is lost.
 */
#include "minigames/breakout/Plate.h"

#include "minigames/breakout/MiniGameBreakOutScene.h"

void Plate::slideBy(float distance) {
    setPositionX(game().field().keepInside(getPositionX() + distance, getWidth()));
}

void Plate::step() {
    for (Ball* ball : game().balls()) {
        if (ball->isLost() || !touches(*ball)) continue;
        if (ball->getPositionY() > getPositionY() + getHeight() / 2) {
            ball->reverseY();
            // Lifts the ball off the paddle; one still touching in the next step would be reversed
            // again, back down.
            ball->setPositionY(ball->getPositionY() + 0.1f * ball->getHeight());
        } else {
            ball->lose();
        }
    }
}
