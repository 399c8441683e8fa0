/*
 * Schedules each element for a frame update on construction, and passes it on to `step` only while
 * the game is playing.
 */
#include "minigames/breakout/BreakOutElement.h"

#include "minigames/breakout/MiniGameBreakOutScene.h"
#include "minigames/framework/MiniGameUtil.h"

BreakOutElement::BreakOutElement(MiniGameBreakOutScene& game, std::string_view picture)
    : Sprite(MiniGameUtil::getBreakOutPath(picture)), game_(game) {
    scheduleUpdate();
}

void BreakOutElement::update(float) {
    if (game_.isPlaying()) step();
}
