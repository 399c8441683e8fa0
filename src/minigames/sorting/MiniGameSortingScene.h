#pragma once

#include <deque>
#include <optional>

#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/sorting/SortActor.h"
#include "minigames/sorting/SortingRules.h"

/// Sort It: the lowest toy of a stack is swiped left or right, towards the box that shows it. Each toy put
/// away in 45 seconds is a point.
class MiniGameSortingScene : public MiniGamePlayLayer {
public:
    static engine::Scene* scene();
    static MiniGameSortingScene* create() { return engine::makeAndInit<MiniGameSortingScene>(); }
    MiniGameSortingScene() : MiniGamePlayLayer(kSortingGameId) {}

    bool init() override;
    void update(float seconds) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    /// Lasts from being recognised to the end of its animation.
    struct Swipe {
        bool correct = false;
        int frames = 0;
    };

    void InitSortArray();
    void SortInitOneActor(int place);
    void addTower();
    void addBoxes();
    void showOpenBoxes();
    engine::Vec2 boxPositionOf(const SortActor* actor) const;

    void judgeSwipe(bool rightwards);
    /// One frame of the swipe under way.
    void ChangeSortArray();
    void sendLowestToItsBox();
    void countLowest();

    SortingRules rules_;
    engine::Ref<engine::Layer> playLayer_;
    /// Lowest first.
    std::deque<engine::Ref<SortActor>> stack_;
    std::optional<Swipe> swipe_;
    /// A touch makes one swipe at most.
    bool touchUsed_ = false;
};
