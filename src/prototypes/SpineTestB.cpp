/*
 * A touch first runs the base class's cycle, then starts a one-shot on track 1 while track 0 keeps
 * its loop.
 */
#include "prototypes/SpineTestB.h"

bool SpineTestB::init() {
    show("ipad/armature/clowntoy.json", "ipad/armature/clowntoy.atlas");
    skeleton_->setAnimation(0, "animation_playtoy", true);
    return true;
}

bool SpineTestB::onTouchBegan(const engine::Touch& touch) {
    SkeletonViewer::onTouchBegan(touch);
    skeleton_->setAnimation(1, "animation_blink", false);
    return true;
}
