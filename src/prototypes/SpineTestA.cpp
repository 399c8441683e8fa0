/*
 * Queues a chain of animations on track 0 and, on each update, copies the place and angle of one
 * bone to a sprite that is a child of the skeleton. The bone is looked up once, after show() has
 * made the skeleton.
 */
#include "prototypes/SpineTestA.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kMixSeconds = 0.2f;
constexpr const char* kGaits[] = {"walk", "jump", "run"};

struct Move {
    const char* animation;
    bool loop;
    float delay;
};

constexpr Move kAfterFirstJump[] = {{"run", true, 0},   {"walk", false, 5}, {"run", false, 0},
                                    {"jump", false, 0}, {"walk", false, 0}, {"run", true, 0}};

}  // namespace

bool SpineTestA::init() {
    show("ipad/armature/spineboy.json", "ipad/armature/spineboy.atlas");
    skeleton_->setScale(0.5f);
    queueRoutine();

    gunTip_ = skeleton_->findBone("gunTip");
    follower_ = skeleton_->addChild(Sprite::create("HelloWorld.png"));
    // Multiplies with the parent skeleton's own 0.5, so the sprite appears at a quarter of its
    // size.
    follower_->setScale(0.5f);

    // The skeleton takes its turn first, or the follower would be a frame behind.
    skeleton_->scheduleUpdate();
    scheduleUpdate();
    return true;
}

void SpineTestA::queueRoutine() {
    for (const char* from : kGaits) {
        for (const char* to : kGaits) {
            // A mix has a direction, so both orders of a pair are set: 9 combinations less 3 equal
            // ones give 6.
            if (from != to) skeleton_->setMix(from, to, kMixSeconds);
        }
    }
    skeleton_->setAnimation(0, "walk", true);
    skeleton_->addAnimation(0, "jump", false, 3, [] { logLine("jumped!"); });
    for (const Move& move : kAfterFirstJump) {
        skeleton_->addAnimation(0, move.animation, move.loop, move.delay);
    }
}

void SpineTestA::update(float) {
    if (!gunTip_) return;
    follower_->setPosition(gunTip_->worldPosition());
    // The bone's angle and the node's rotation count in opposite directions, hence the minus.
    follower_->setRotation(-gunTip_->worldRotation());
}
