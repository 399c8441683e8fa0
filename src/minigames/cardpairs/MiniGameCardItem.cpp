/*
 * Runs the turning of one card as timed actions and judges the pair. A turn sets the state to
 * `Turning`, swaps the picture while the card is at its narrowest and sets the final state at the
 * end. The first card of a pair has no previous card and just stays face up; the second compares
 * itself with the first and, on a mismatch, turns both back.
 */
#include "minigames/cardpairs/MiniGameCardItem.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

constexpr float kHalfFlipSeconds = 0.3f;
constexpr float kLookSeconds = 0.5f;

std::string backPicture() {
    return MiniGameUtil::getCardMemoryPath("p19.png");
}

/// The card narrows to its edge and widens again.
Ref<Action> flip(std::function<void()> atTheEdge) {
    return sequence(scaleTo(kHalfFlipSeconds, 0.2f, 1), call(std::move(atTheEdge)),
                    scaleTo(kHalfFlipSeconds, 1, 1));
}

}  // namespace

MiniGameCardItem::MiniGameCardItem(Callback onTap, std::function<void()> onMismatch)
    : ImageMenuItem(backPicture(), backPicture(), std::move(onTap)), onMismatch_(std::move(onMismatch)) {
    setDisabledPicture(backPicture());
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* previousCard) {
    previousCard_ = previousCard;
    // Set before the action starts, so that a second tap finds the card no longer face down.
    cardState_ = State::Turning;
    runAction(sequence(flip([this] { turnFrontCallBack(); }), wait(kLookSeconds),
                       call([this] { turnFrontCallBackEnd(); })));
}

void MiniGameCardItem::turnFrontCallBack() {
    // Pictures 0 to 17 are the files p1 to p18; p19 is the back.
    setPicture(MiniGameUtil::getCardMemoryPath(format("p%d.png", cardPicType_ + 1)));
}

void MiniGameCardItem::turnFrontCallBackEnd() {
    cardState_ = State::FaceUp;
    if (!previousCard_ || isPair(previousCard_)) return;
    onMismatch_();
    previousCard_->turnBack();
    turnBack();
}

void MiniGameCardItem::turnBack() {
    cardState_ = State::Turning;
    runAction(sequence(flip([this] { turnBackCallBack(); }), call([this] { turnBackCallBackEnd(); })));
}

void MiniGameCardItem::turnBackCallBack() {
    setPicture(backPicture());
}
