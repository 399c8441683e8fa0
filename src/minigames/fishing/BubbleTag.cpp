/*
 * Lets a bubble rise at a constant speed from below the window until it reaches its own random
 * height under the surface, then fades it out and removes it.
 */
#include "minigames/fishing/BubbleTag.h"

#include "engine/actions/Actions.h"
#include "minigames/fishing/FishingChance.h"

using namespace engine;

BubbleTag::BubbleTag(float seaTop, float unit) : Sprite(MiniGameUtil::getFishingPath("pao.png")) {
    setPosition(randomColumn(), -getHeight());
    setScale(randomTenths(10));
    stopHeight_ = seaTop - static_cast<float>(createRandomInt(30, 100)) * unit - getHeight();
    // If `randomTenths` gives 0.5, the bubble rises 45 units each half second.
    runAction(forever(moveBy(0.5f, {0, (randomTenths(10) + 1) * 30 * unit})));
    scheduleUpdate();
}

void BubbleTag::update(float) {
    if (getPositionY() < stopHeight_) return;
    // Without this, every further frame would start the fade again.
    unscheduleUpdate();
    stopAllActions();
    runAction(sequence(fadeOut(1), removeSelf()));
}
