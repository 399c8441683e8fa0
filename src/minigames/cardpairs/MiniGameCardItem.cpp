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

std::string facePicture(int picture) {
    return MiniGameUtil::getCardMemoryPath(format("p%d.png", picture + 1));
}

}  // namespace

MiniGameCardItem::MiniGameCardItem(Callback onTap, std::function<void()> onMismatch)
    : ImageMenuItem(backPicture(), backPicture(), std::move(onTap)), onMismatch_(std::move(onMismatch)) {
    setDisabledPicture(backPicture());
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* previousCard) {
    previousCard_ = previousCard;
    cardState_ = State::Turning;
    runAction(sequence(flipTo(facePicture(cardPicType_)), wait(kLookSeconds),
                       call([this] { turnFrontCallBackEnd(); })));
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
    runAction(sequence(flipTo(backPicture()), call([this] { cardState_ = State::FaceDown; })));
}

Ref<Action> MiniGameCardItem::flipTo(std::string picture) {
    const auto showPicture = [this, picture = std::move(picture)] {
        setNormalPicture(picture);
        setSelectedPicture(picture);
    };
    return sequence(scaleTo(kHalfFlipSeconds, 0.2f, 1), call(showPicture), scaleTo(kHalfFlipSeconds, 1, 1));
}
