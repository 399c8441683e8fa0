/*
 * Takes a picture from In through Moving to Out and back, by chained actions whose callbacks
 * switch the state. The type marks the hole as taken from the moment it is given until
 * initSprite() clears it. That happens in one of two ways: the item sinks untapped, or a tap stops
 * its descent and the end of the score pop-up resets it.
 */
#include "minigames/whack/MiniGameWhackItem.h"

#include "engine/actions/Actions.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getWhackBooPath;

constexpr float kTravelSeconds = 0.3f;
constexpr int kLastCalmSecond = 20;

}  // namespace

MiniGameWhackItem* MiniGameWhackItem::createCardItem(std::string_view normal, std::string_view selected,
                                                     std::string_view disabled, Callback callback) {
    MiniGameWhackItem* item = make<MiniGameWhackItem>(normal, selected, std::move(callback));
    item->setDisabledPicture(disabled);
    item->initSprite();
    return item;
}

void MiniGameWhackItem::initSprite() {
    state_ = State::In;
    type_ = whackType::None;
    setPosition(initPosition_);
    // Undoes the fade that follows a tap. The scale is not reset here; goOut() brings it back to
    // 1.
    setOpacity(255);
    setVisible(false);
}

void MiniGameWhackItem::setInitPosition(Vec2 position) {
    initPosition_ = position;
    setPosition(position);
}

void MiniGameWhackItem::initCardPicType(whackType type) {
    type_ = type;
    armed_ = true;
    setPicture(path(kindOf(type).picName));
}

void MiniGameWhackItem::disarm() {
    armed_ = false;
    // The type stays Protected, so the coin looks plain but the next tap earns 100 points, not 40.
    setPicture(path(kindOf(whackType::Coin).picName));
}

void MiniGameWhackItem::goOut(Vec2 offset, int secondsPlayed) {
    // Clocks and bombs wait 1.5 seconds at any time. A coin still gets 2 at second 20 and 1.5 from
    // second 21 on. A type must have been given before, since kindOf() has no entry for None.
    const bool hurried = secondsPlayed > kLastCalmSecond || kindOf(type_).seconds != 0;
    setVisible(true);
    state_ = State::Moving;
    runAction(sequence(spawn(scaleTo(kTravelSeconds, 1), moveBy(kTravelSeconds, offset)),
                       call([this] { goOutCallBack(); }), wait(hurried ? 1.5f : 2.0f),
                       call([this, offset] { goOutCallBackEnd(offset); })));
}

void MiniGameWhackItem::goIn(Vec2 offset) {
    state_ = State::Moving;
    runAction(sequence(spawn(scaleTo(kTravelSeconds, 0), moveBy(kTravelSeconds, offset)),
                       call([this] { goInCallBack(); })));
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    state_ = State::Moving;
    // This also drops the pending descent, whose last callback could otherwise free the hole while
    // the pop-up is still showing.
    stopAllActions();
    if (type_ == whackType::Bomb) {
        displayBoomAction();
    } else {
        swellAndFade(1.4f);
    }
}

void MiniGameWhackItem::displayBoomAction() {
    setPicture(path("boom.png"));
    setScale(0);
    swellAndFade(1.1f);
}

void MiniGameWhackItem::swellAndFade(float scale) {
    // Takes 0.3 seconds against 0.9 for the pop-up, so the item has faded before its hole is
    // freed.
    runAction(sequence(scaleTo(0.1f, scale), scaleTo(0.1f, 1), fadeOut(0.1f)));
}

void MiniGameWhackItem::displayScore() {
    const WhackKind& kind = kindOf(type_);
    Node* popUp = addChild(Node::create(), 1);
    // Clocks and bombs change the score by 5 as well, but their pop-up shows just the seconds.
    if (kind.seconds == 0) {
        addPoints(popUp, kind.points);
    } else {
        addSeconds(popUp, kind.seconds);
    }
    popUp->runAction(sequence(moveBy(0.3f, {0, 70}), wait(0.5f), fadeOut(0.1f),
                              call([this] { displayScoreEndCallBack(); }), removeSelf()));
}

void MiniGameWhackItem::addPoints(Node* popUp, int points) const {
    MiniGameImageLabelSprite* label = popUp->addChild(MiniGameImageLabelSprite::node());
    label->mapDigits(path("h_"));
    label->setAlignment(MiniGameImageLabelSpriteTextAlignment::Center);
    label->showNumber(points);
    label->setPosition(pointIn(this, 0.5f, 0.8f));
}

void MiniGameWhackItem::addSeconds(Node* popUp, int seconds) const {
    Sprite* clock = addCommonSprite(popUp, "clock.png", {});
    clock->setScale(0.8f);
    clock->setPosition(pointIn(this, 0.5f, 0.8f) - Vec2{clock->getWidth() * 0.5f, 0});

    MiniGameImageLabelSprite* label = popUp->addChild(MiniGameImageLabelSprite::node());
    label->mapDigits(path(""));
    label->mapTextWithImageName("+", path("jia.png"));
    label->mapTextWithImageName("-", path("jian.png"));
    label->mapTextWithImageName("s", path("s.png"));
    // A negative number brings its own minus sign, so 5 becomes "+5s" and -5 becomes "-5s".
    label->setText((seconds > 0 ? "+" : "") + std::to_string(seconds) + "s");
    label->setPosition(pointIn(this, 0.45f, 0.8f) - Vec2{0, label->children().front()->getHeight() * 0.5f});
}
