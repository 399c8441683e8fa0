/*
 * Loops one animation; a touch runs the base class's cycle, then fills one slot with a randomly
 * numbered attachment.
 */
#include "prototypes/SpineTestC.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace engine;

bool SpineTestC::init() {
    show("ipad/armature/skeleton_2.json", "ipad/armature/three.atlas");
    skeleton_->setAnimation(0, "hug", true);
    return true;
}

bool SpineTestC::onTouchBegan(const Touch& touch) {
    SkeletonViewer::onTouchBegan(touch);
    // A draw of 6 gives 6 % 4 + 1 = 3, so "dress_3" goes into the slot "dress_5".
    skeleton_->setAttachment("dress_5", format("dress_%d", randomInt() % 4 + 1));
    return true;
}
