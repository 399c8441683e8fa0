/*
 * Builds a cloud as a hidden node that carries a wobbling picture and, on top, an optional item; a
 * landing later fades the item and dips the picture.
 */
#include "minigames/ladder/LadderProp.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

std::string pickCloud(bool bomb) {
    return MiniGameUtil::getGetJumpLadderPath(bomb ? "yun5.png" : format("yun%d.png", randomInt() % 4 + 1));
}

}  // namespace

LadderProp::LadderProp(bool bomb, int itemFlag) : Sprite(pickCloud(bomb)), bomb_(bomb) {
    setOpacity(0);

    cloud_ = addChild(Sprite::create(pickCloud(bomb)), 0);
    cloud_->setPosition(cloud_->getContentSize().center());
    cloud_->runAction(forever(
        sequence(scaleTo(0.1f, 0.9f, 1), scaleTo(0.1f, 1), scaleTo(0.1f, 1, 0.9f), scaleTo(0.1f, 1))));

    if (bomb) {
        // A bomb wins over `itemFlag`, which is not looked at here.
        addItem("zd.png");
        item_->runAction(forever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1))));
    } else if (itemFlag < 0) {
        addItem(format("daoju%d.png", randomInt() % 10 + 1));
    }
}

void LadderProp::addItem(std::string_view picture) {
    item_ = addChild(Sprite::create(MiniGameUtil::getGetJumpLadderPath(picture)), 1);
    item_->setAnchorPoint({0.5f, 0.2f});
    // Needs `cloud_` to be in place already, so the constructor adds the cloud first.
    item_->setPosition(cloud_->getPosition());
}

void LadderProp::propFadeOut() {
    if (item_) item_->runAction(fadeOut(0.1f));
    // The two moves cancel out, 10 down and 10 up, so the cloud ends where it began.
    cloud_->runAction(sequence(moveBy(0.05f, {0, -10}), moveBy(0.05f, {0, 10})));
}
