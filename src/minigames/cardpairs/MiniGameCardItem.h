#pragma once

#include <functional>

#include "engine/widgets/MenuItem.h"

/// A card to tap, face down at first. The second card of a pair judges the pair when its turn has ended.
class MiniGameCardItem : public engine::ImageMenuItem {
public:
    /// `onMismatch` runs just before this card and the one turned before it go face down again.
    static MiniGameCardItem* createCardItem(Callback onTap, std::function<void()> onMismatch) {
        return engine::make<MiniGameCardItem>(std::move(onTap), std::move(onMismatch));
    }
    MiniGameCardItem(Callback onTap, std::function<void()> onMismatch);

    /// 0 to 17.
    void initCardPicType(int picture) { cardPicType_ = picture; }
    bool isPair(const MiniGameCardItem* other) const { return cardPicType_ == other->cardPicType_; }

    /// Neither holds while the card turns.
    bool isFaceDown() const { return cardState_ == State::FaceDown; }
    bool isFaceUp() const { return cardState_ == State::FaceUp; }

    /// Takes 1.1 s, with a pause to look at the face. `previousCard` is null for the first card of a pair.
    void turnFrontWithPreItem(MiniGameCardItem* previousCard);
    /// Takes 0.6 s.
    void turnBack();

private:
    enum class State { FaceUp, FaceDown, Turning };

    // The middle and the end of each turn.
    void turnFrontCallBack();
    void turnFrontCallBackEnd();
    void turnBackCallBack();
    void turnBackCallBackEnd() { cardState_ = State::FaceDown; }

    std::function<void()> onMismatch_;
    engine::Ref<MiniGameCardItem> previousCard_;
    State cardState_ = State::FaceDown;
    int cardPicType_ = 0;
};
