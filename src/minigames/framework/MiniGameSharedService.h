#pragma once

#include "engine/base/Immortal.h"
#include "minigames/framework/MiniGamePropInfo.h"

/// The game that was chosen in the hub, 1 to 9, and its target score.
inline int globle_GameId = -1;
inline int targetScore = 0;

/// The coins of the last play: already in the balance, but not yet counted up by the hub.
inline int getCoin = 0;

/// What all mini-games share for as long as the process runs.
class MiniGameSharedService {
public:
    static MiniGameSharedService* getGameInstance() { return &engine::immortal<MiniGameSharedService>(); }

    /// The most that one play pays.
    static constexpr int getMaxCoins() { return 50; }

    /// The prize being played for, or null.
    MiniGamePropInfo* getPropInfoNode() const { return prop_; }
    void setPropInfoNode(MiniGamePropInfo* prop) { prop_ = prop; }

private:
    engine::Ref<MiniGamePropInfo> prop_;
};
