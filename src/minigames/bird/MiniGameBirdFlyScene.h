#pragma once

#include "minigames/bird/BirdFlyGameLayer.h"
#include "minigames/framework/MiniGamePlayLayer.h"

/// Little Bird: hold to climb, let go to sink. The score is the distance flown. After 20 seconds, which
/// pickups lengthen and shorten, the bird no longer obeys; the play ends on the ground.
class MiniGameBirdFlyScene : public MiniGamePlayLayer {
public:
    static engine::Scene* scene();
    static MiniGameBirdFlyScene* create() { return engine::makeAndInit<MiniGameBirdFlyScene>(); }
    MiniGameBirdFlyScene() : MiniGamePlayLayer(kBirdGameId) {}

    bool init() override;
    void update(float seconds) override;
    void goStart() override;

private:
    /// An endless row of clouds or hills: what leaves the window on the left rejoins it at the far end.
    struct SceneryRow {
        const char* pictures;
        int firstPicture;
        int lastPicture;
        bool floats;
        /// The x of the piece that was placed last.
        float cursor = 0;

        /// The gap is in window widths.
        void append(engine::Node& piece, float smallestGap, float largestGap);
    };

    void LoadMiddleLayer();
    void fill(SceneryRow& row);
    void collect(const PickupRule& rule, engine::Vec2 windowPosition);
    void GameTimeUpdate() override;
    void ChangeStateToResult();

    engine::Ref<engine::Layer> middleLayer_;
    engine::Ref<BirdFlyGameLayer> gameLayer_;
    SceneryRow clouds_{.pictures = "yun", .firstPicture = 1, .lastPicture = 3, .floats = true};
    SceneryRow hills_{.pictures = "bj", .firstPicture = 3, .lastPicture = 5, .floats = false};
};
