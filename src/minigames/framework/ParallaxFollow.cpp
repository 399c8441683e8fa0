/*
 * Each step lets the base class move the world, then places the backdrops from the result.
 */
#include "minigames/framework/ParallaxFollow.h"

#include "engine/scene/Director.h"

using namespace engine;

ParallaxFollow::ParallaxFollow(Node* hero, Rect world, Vec2 spot, Backdrops backdrops)
    : Follow(hero, world), backdrops_(std::move(backdrops)) {
    setFixedPoint({spot.x * windowSize().width, spot.y * windowSize().height});
}

void ParallaxFollow::startOn(Node* world) {
    world->runAction(this);
    step();
}

void ParallaxFollow::step() {
    if (!getTarget()) return;
    // This comes first, because the backdrops are placed from the position it gives the target.
    Follow::step();
    for (Node* backdrop : backdrops_) backdrop->setPosition(getTarget()->getPosition() * 0.25f);
}
