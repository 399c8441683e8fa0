#pragma once

#include "engine/audio/Audio.h"
#include "minigames/fishing/FishingChance.h"
#include "minigames/fishing/FishingRod.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class ShellTag;

/// Gone Fishing: a tap casts the swinging hook at the five fish and the shells of the sea. What it brings up
/// scores when it lands in the boat. A play lasts 45 seconds, and five more for each golden fish.
class MiniGameFishingScene : public MiniGamePlayLayer {
public:
    static engine::Scene* scene() { return create()->assembleScene({.seconds = 45}); }
    static MiniGameFishingScene* create() { return engine::makeAndInit<MiniGameFishingScene>(); }
    MiniGameFishingScene() : MiniGamePlayLayer(kFishingGameId) {}

    bool init() override;
    void goStart() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // For the fish and shells.

    /// The factor of speeds and small distances: 2 with high-resolution pictures, else 1.
    float unit() const { return unit_; }
    float seaTop() const { return seaTop_; }
    /// A catch flies up to the first, and from there down into the boat.
    engine::Vec2 waypoint() const { return waypoint_; }
    engine::Vec2 landingPoint() const { return landingPoint_; }
    FishingRod& rod() { return *rod_; }

    void addOneFishToScene();
    void removeShell(ShellTag& shell);
    /// A picture that rises from `position` and fades.
    void showGain(std::string_view picture, engine::Vec2 position, float rise);

    /// Starts the reel's rattle afresh. It repeats for as long as something is on the hook.
    void playSoundLagan();

private:
    void addSeaAndSky();
    void addBoatAndRod();

    void fishHookUpdate();
    void addShelleToScene();
    void addBubbleToScene();

    void _playSoundLagan();
    void stopSoundLagan();
    void resumeSoundAfterPause();

    float unit_ = 1;
    float seaTop_ = 0;
    engine::Vec2 waypoint_;
    engine::Vec2 landingPoint_;
    engine::Ref<FishingRod> rod_;

    RandomWait specialWait_{5, 15};
    RandomWait shellWait_{3, 8};
    RandomWait bubbleWait_{3, 6};
    int shells_ = 0;

    engine::audio::EffectId reelSound_ = 0;
    bool restartPending_ = false;
};
