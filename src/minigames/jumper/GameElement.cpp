/*
 * Every element checks itself against the jumper once a frame. Blocks remove themselves when
 * touched or left far behind, while clouds are moved back up and used again, so their number stays
 * the same.
 */
#include "minigames/jumper/GameElement.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

std::string drawPicture(GameElement::Kind kind) {
    return MiniGameUtil::getJumpPath(kind == GameElement::Kind::Block
                                         ? format("d%d.png", createRandomInt(1, 16))
                                         : format("yun%d.png", createRandomInt(2, 4)));
}

}  // namespace

GameElement::GameElement(Kind kind, Jumper* jumper)
    : PicturedSprite(drawPicture(kind)), kind_(kind), jumper_(jumper) {
    scheduleUpdate();
}

float GameElement::drawCloudX() {
    // With a fraction from 0 to 1, x lies between 0.3 and 0.7 of the width.
    return randomFraction() * kMiniGameSizeDevice.width * 0.4f + 0.3f * kMiniGameSizeDevice.width;
}

void GameElement::update(float) {
    if (!jumper_->isPlaying()) return;
    if (kind_ == Kind::Block) {
        propUpdate();
    } else {
        cloudUpdate();
    }
}

void GameElement::propUpdate() {
    if (isBelowJumperBy(0.8f)) {
        // No bounce is given here; the block was merely passed.
        removeFromParent();
    } else if (overlaps(*jumper_)) {
        // The direction of travel is not looked at, so a block touched on the way up counts as
        // well.
        removeFromParent();
        jumper_->bounce();
    }
}

void GameElement::cloudUpdate() {
    const auto [width, height] = kMiniGameSizeDevice;
    if (isBelowJumperBy(0.6f)) {
        setPositionX(drawCloudX());
        // A cloud 0.6 of a height below the jumper lands 0.6 above it, plus up to half a width.
        setPositionY(getPositionY() + 1.2f * height + randomFraction() * width * 0.5f);
    } else if (jumper_->getPositionY() >= 0.5f * height) {
        // Going half the way with the jumper makes it look distant.
        setPositionY(getPositionY() + jumper_->verticalSpeed() / 2);
    }
}

bool GameElement::isBelowJumperBy(float windowHeights) const {
    return getPositionY() < jumper_->getPositionY() - windowHeights * kMiniGameSizeDevice.height;
}
