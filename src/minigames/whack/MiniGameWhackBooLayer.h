#pragma once

#include <array>
#include <vector>

#include "engine/base/Random.h"
#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/whack/MiniGameWhackItem.h"
#include "minigames/whack/WhackBands.h"

/// One picture of the current wave; used once it has been offered a hole.
struct whackSelectState {
    whackType type = whackType::None;
    bool used = false;
};

/// Coin Pop: every 1.2 seconds a wave of coins, clocks and bombs pops out of nine pots. Tapped coins score; a
/// clock adds five seconds to the 45 of a play, and a bomb takes five away.
class MiniGameWhackBooLayer : public MiniGamePlayLayer {
public:
    static engine::Scene* scene();
    static MiniGameWhackBooLayer* create() { return engine::makeAndInit<MiniGameWhackBooLayer>(); }
    MiniGameWhackBooLayer() : MiniGamePlayLayer(kWhackGameId) {}

    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// Sends the pictures out of free holes; those that find none are dropped.
    void launchWave(const WhackWave& wave);

    /// Empties the wave and builds the holes anew.
    void restMenu();
    /// Gives the item the type of a random unused slot, when there is one.
    void initCardInfo(MiniGameWhackItem* item);
    /// Whether an even slot below `count` holds the type.
    bool bPicSelected(whackType type, int count) const;
    /// Whether the value marks a type as chosen. No type ever is, so only the mark for "none" matches.
    static bool bTypeSelected(int value) { return value == -1; }
    /// Nothing to do: the display is told the score in every frame.
    void updaScore() {}
    /// The draw that picks a hole or a slot.
    static int random() { return engine::randomInt(); }

private:
    static constexpr int kSide = 3;

    void initAllCardItem();
    void addHole(engine::Vec2 position);

    /// Ends the play as soon as the display shows 0.
    void GameTimeUpdate() override;
    void updateTime();
    void createWhack();
    void resetCardTypeInfo(const WhackWave& wave = {});
    void initWhackType(whackType type);
    void selectCardItemMenuCallFunc(MiniGameWhackItem* item);

    WhackBands bands_;
    std::array<whackSelectState, kSide * kSide> slots_;
    /// Row by row from the top left.
    std::vector<engine::Ref<MiniGameWhackItem>> items_;
    int secondsPlayed_ = 0;
};
