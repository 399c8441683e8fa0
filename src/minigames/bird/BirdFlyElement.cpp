/*
 * Runs the pickups and the scenery pieces, which share one class and are told apart by whether
 * `rule_` is set. In each frame of the flight a pickup rises, then either removes itself far
 * behind the bird or reports a hit; a scenery piece only reports that it has left the window. What
 * follows from a report is left to the callback.
 */
#include "minigames/bird/BirdFlyElement.h"

#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

BirdFlyElement::BirdFlyElement(Bird* bird, std::string_view file, Callback callback)
    : PicturedSprite(MiniGameUtil::getBirdFlyPath(file)), bird_(bird), callback_(std::move(callback)) {
    scheduleUpdate();
}

BirdFlyElement* BirdFlyElement::createPickup(Bird* bird, PickupKind kind, float riseSpeed, Callback onHit) {
    const PickupRule& rule = ruleOf(kind);
    auto* pickup = make<BirdFlyElement>(bird, rule.picture, std::move(onHit));
    pickup->rule_ = &rule;
    pickup->riseSpeed_ = riseSpeed;
    if (rule.isBalloon()) {
        const Vec2 knot{0, -pickup->pictureSize().height / 2};
        // The string hangs by its top end from the bottom edge of the balloon, and is drawn behind
        // it.
        addSprite(pickup, MiniGameUtil::getBirdFlyPath(rule.string), knot, -1)->setAnchorPoint({0.5f, 1});
    }
    return pickup;
}

BirdFlyElement* BirdFlyElement::createScenery(Bird* bird, std::string_view file, Vec2 anchor,
                                              Callback onPassed) {
    auto* scenery = make<BirdFlyElement>(bird, file, std::move(onPassed));
    scenery->picture()->setAnchorPoint(anchor);
    return scenery;
}

void BirdFlyElement::update(float) {
    if (!bird_->isFlying()) return;
    if (rule_) {
        pickupProcess();
    } else {
        CloudAndGrassProcess();
    }
}

void BirdFlyElement::pickupProcess() {
    // A dark cloud stays in place after its hit, so without this test it would report the same hit
    // again in the next frames.
    if (bird_->isKnockedOut()) return;
    MoveProcess();
    // The camera keeps the bird a quarter of the way across the window, so a pickup that lies half
    // a window and half its own width behind is already out of sight.
    if (bird_->getPositionX() - (kMiniGameSizeDevice.width + pictureSize().width) / 2 > getPositionX()) {
        removeFromParent();
    } else if (overlaps(*bird_, rule_->hitShare)) {
        // Must stay the last step, as the callback may remove this pickup from its parent.
        callback_(*this);
    }
}

void BirdFlyElement::MoveProcess() {
    // The far end of a row waits, or it would be gone before the bird arrives.
    if (windowPosition().x < 1.4f * kMiniGameSizeDevice.width) setPositionY(getPositionY() + riseSpeed_);
}

void BirdFlyElement::CloudAndGrassProcess() {
    // Half the width is the share of a centred picture left of its position, so the piece is
    // wholly out of sight when it is moved.
    if (windowPosition().x < -pictureSize().width / 2) callback_(*this);
}
