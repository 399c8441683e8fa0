#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameRules.h"
#include "minigames/framework/MiniGameScrollView.h"

/// The hub: the coin bar, and a cell for each game. After a play it first flies the winnings (`getCoin`) from
/// that game's cell to the bar and counts them up, and obeys no tap until then.
class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    /// `origin` is not used. Without `keepProp`, the prize being played for is forgotten.
    static engine::Scene* scene(int origin, bool keepProp);
    static MiniGameMainPage* create() { return engine::makeAndInit<MiniGameMainPage>(); }

    /// Pops the game, and puts a fresh hub in place of the one below it.
    static void returnFromGame();

    /// How many coins one tick of the count-up adds.
    static constexpr int countUpStep(int coins) { return std::clamp((coins - 11) / 20 + 1, 1, 10); }

    bool init() override;
    void update(float seconds) override;

    int numberOfCellInScrollView(MiniGameScrollView*) override { return kMiniGameCount; }
    int numberOfCellInARow(MiniGameScrollView*) override { return 2; }
    engine::Size sizeOfCellInScrollView(MiniGameScrollView*) override { return {152, 152}; }
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    void selectCellInScrollItemMenuCallFunc(engine::MenuItem* cell);
    void closeMainPage(engine::MenuItem* button);

private:
    void addCoinCounter(engine::Node* bar);
    void addCloseButton(engine::Node* bar);
    void moveCoinToAim();
    void addCoinUpdate();
    void scheduleCountUp(float seconds);
    static void goBack() { engine::director().popScene(); }

    engine::Ref<engine::Layer> barLayer_;
    engine::Ref<MiniGameImageLabelSprite> coinLabel_;
    engine::Ref<engine::Sprite> cellCoin_;
    engine::Ref<engine::Sprite> flyingCoin_;
    engine::Vec2 coinTarget_;
    int shownCoins_ = 0;
    bool canLeave_ = getCoin == 0;
};
