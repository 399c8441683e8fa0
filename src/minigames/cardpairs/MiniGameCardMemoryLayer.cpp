/*
 * Lays out the sixteen cards and steers which of them may turn. A tap goes to
 * `selectCardItemMenuCallFunc()`, which keeps the current pair in `firstCard_` and `secondCard_`;
 * the second card judges the pair itself and calls back to take a point for a mismatch. `update()`
 * reports and looks for the end in every frame.
 */
#include "minigames/cardpairs/MiniGameCardMemoryLayer.h"

#include "bridge/NQAD.h"
#include "engine/widgets/Menu.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr Size kCell{125, 165};

enum Z { kTableZ, kCardsZ };

Vec2 gridCenter() {
    return designPoint(0.5f, 0.4f);
}

Vec2 cardPosition(int index) {
    const int row = index / kColumns;
    const int column = index % kColumns;
    // Centres the 4 by 4 grid: index 0 lies 187.5 left of and 247.5 above the centre, index 15 as
    // far right and below.
    return gridCenter() + Vec2{(column - 1.5f) * kCell.width, (1.5f - row) * kCell.height};
}

}  // namespace

Scene* MiniGameCardMemoryLayer::scene() {
    return create()->assembleScene({.background = MiniGameUtil::getUICommonPath("gamebg.png"), .z = 1});
}

bool MiniGameCardMemoryLayer::init() {
    if (!MiniGamePlayLayer::init()) return false;
    NQAD::showAD(true);
    setScore(kCardPairsStartScore);
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    addSprite(this, MiniGameUtil::getCardMemoryPath("table.png"), gridCenter(), kTableZ);
    // Must come before the cards are made, because each of them takes its picture from the deck.
    deck_.resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    return true;
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    Menu* cardMenu = addChild(Menu::create(), kCardsZ);
    for (int index = 0; index < CardDeck::kCards; ++index) {
        MiniGameCardItem* card = MiniGameCardItem::createCardItem(
            [this, index] { selectCardItemMenuCallFunc(cardItems_[index]); }, [this] { addScore(-1); });
        card->setTag(index + 1);
        initCardInfo(card);
        card->setPosition(cardPosition(index));
        cardItems_.emplace_back(cardMenu->addChild(card));
    }
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(MiniGameCardItem* card) {
    if (!card->isFaceDown()) return;
    // A finished pair is let go only at the next tap. Until both its cards have settled, both
    // members stay set and further taps do nothing.
    if (isPairSettled()) firstCard_ = secondCard_ = nullptr;

    if (!firstCard_) {
        firstCard_ = card;
        card->turnFrontWithPreItem(nullptr);
    } else if (!secondCard_) {
        secondCard_ = card;
        card->turnFrontWithPreItem(firstCard_);
    }
}

bool MiniGameCardMemoryLayer::isPairSettled() const {
    if (!secondCard_) return false;
    // Cards that differ may both be face up for a moment before they turn back, so they count as
    // settled only when both are down.
    if (firstCard_->isPair(secondCard_)) return firstCard_->isFaceUp() && secondCard_->isFaceUp();
    return firstCard_->isFaceDown() && secondCard_->isFaceDown();
}

void MiniGameCardMemoryLayer::update(float) {
    if (!isRunning()) return;
    report();
    // All cards up means all pairs found: with seven pairs open, the last two cards must match.
    if (getScore() == 0 || std::ranges::all_of(cardItems_, &MiniGameCardItem::isFaceUp)) endPlay();
}
