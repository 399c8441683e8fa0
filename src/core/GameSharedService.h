#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Ref.h"
#include "engine/base/Timers.h"

namespace engine {
class Node;
}  // namespace engine

/// The app-wide state that is not the princess's own.
class GameSharedService {
public:
    static GameSharedService* getGameInstance() { return &engine::immortal<GameSharedService>(); }

    /// The level being played, which may be an older one; 0 on the title and the map. Stored.
    int getCurrentPlayLevel() const;
    void setCurrentPlayLevel(int level);

    /// The level at which the map's marker last stood. Stored.
    int getLevelHeadIn() const;
    void setLevelHeadIn(int level);

    /// The title's music switch; on at every launch.
    bool getIsPlayMusic() const { return playMusic_; }
    void setIsPlayMusic(bool play) { playMusic_ = play; }

    /// The root of what floats above every scene. The director holds it.
    engine::Node* getNotificationRootNode() const { return overlayRoot_; }
    void setNotificationRootNode(engine::Node* root) { overlayRoot_ = root; }

    /// Preloads the music now, and the common effects one every 0.1 s, so that no frame is held up.
    void preloadSoundEffect();

    /// Each pays for a watched video in the next step. Reports of one kind within a step count as one.
    void addCoins() { rewardVideoSoon("videoReward"); }
    void onUnityAdsVideoCompleted() { rewardVideoSoon("unityVideoReward"); }

    /// What the pause menu's share button draws, bottom first. Each room puts its own layers here.
    std::vector<engine::Ref<engine::Node>> screenshotLayers;
    /// What the last video was asked for; 2 is the coin store.
    int rewardedVideoPurpose = 0;

private:
    friend GameSharedService& engine::immortal<GameSharedService>();
    GameSharedService() = default;

    void preloadNextEffect();
    void rewardVideoSoon(std::string_view timer);

    engine::Node* overlayRoot_ = nullptr;
    std::size_t preloadIndex_ = 0;
    bool playMusic_ = true;
    engine::Timers timers_;
};

inline GameSharedService& gameShared() {
    return *GameSharedService::getGameInstance();
}

inline constexpr std::string_view kGameMusic = "game.mp3";
