#pragma once

#include <vector>

#include "minigames/cardpairs/CardDeck.h"
#include "minigames/cardpairs/CardPairsRules.h"
#include "minigames/cardpairs/MiniGameCardItem.h"
#include "minigames/framework/MiniGamePlayLayer.h"

/// Card Pairs: sixteen cards lie face down and are turned two at a time. Each mismatch costs a point; there
/// is no clock, and the play ends when all pairs are found or no point is left.
class MiniGameCardMemoryLayer : public MiniGamePlayLayer, public MiniGamePurchaseFinishedDelegate {
public:
    static engine::Scene* scene();
    static MiniGameCardMemoryLayer* create() { return engine::makeAndInit<MiniGameCardMemoryLayer>(); }
    MiniGameCardMemoryLayer() : MiniGamePlayLayer(kCardPairsGameId) {}

    bool init() override;
    void update(float seconds) override;

    /// The game sells nothing.
    void purchaseFinished(engine::Node*) override {}
    /// Nothing to do: the display is told the score in every frame.
    void updaScore() {}

protected:
    int coinsFor(int score) const override { return coinsForCardScore(score); }

private:
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card) { card->initCardPicType(deck_.takePicture()); }

    void selectCardItemMenuCallFunc(MiniGameCardItem* card);
    /// Two cards were turned, and have either been found a pair or gone face down again.
    bool isPairSettled() const;

    CardDeck deck_;
    /// Row by row from the top left corner.
    std::vector<engine::Ref<MiniGameCardItem>> cardItems_;
    engine::Ref<MiniGameCardItem> firstCard_;
    engine::Ref<MiniGameCardItem> secondCard_;
};
