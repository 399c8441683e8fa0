/*
 * Plays a skeleton by looking up transitions in a table, and logs touches on one of its slots. A
 * change of state takes two steps: the target is noted first and becomes the current state when
 * its animation starts.
 */
#include "prototypes/HelloWorld2.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
constexpr const char* kBalloonSlot = "one_balloon_body";
}  // namespace

bool HelloWorld2::init() {
    addFrame();
    states_ = StateTable::load();

    skeleton_ = addSkeleton("ipad/armature/princess_1.json", "ipad/armature/princess_1.atlas");
    skeleton_->setStartListener([this](int) { currentState_ = targetState_; });
    skeleton_->setShowsSlots(true);

    setTouchMode(TouchMode::Share);
    addDraggableSprite();
    return true;
}

void HelloWorld2::addDraggableSprite() {
    auto* sprite = addChild(RVTouchableSprite::create("CloseNormal.png"), 100);
    sprite->setDelegate(this);
    sprite->setPosition(windowSize().width * 0.1f, 50);
    sprite->setTouchEnabled(true);
    sprite->setScale(2);
}

bool HelloWorld2::onTouchBegan(const Touch& touch) {
    if (skeleton_->slotBox(kBalloonSlot, *this).contains(getLocationByTouchesInNode(touch, this))) {
        logLine("------  Touche Attachment %s", skeleton_->findAttachment(kBalloonSlot)->name.c_str());
    }
    return true;
}

void HelloWorld2::changeStateWithCondition(const std::string& condition) {
    const PrincessState* target = states_.target(currentState_, condition);
    // A condition without a transition from the current state leaves state and animation as they
    // are.
    if (!target) return;
    // This has to come before setAnimation(), because the start listener copies it into
    // currentState_ and would otherwise take over an old target.
    targetState_ = target->name;
    skeleton_->setAnimation(0, target->animation, target->loop);
}
