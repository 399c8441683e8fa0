#pragma once

#include "scenes/rooms/RoomScene.h"

/// A room in which she is up and about: the care room or the dining room. What she does there is rewarded,
/// and a level-up leads through its dialog to the map.
class DayRoomScene : public RoomScene, public RVLevelUpDialogDelegate {
public:
    void levelUpSucceeded() override;
    void upLevelSuccess() override;

protected:
    /// The two pictures of a reward's token. Both stay transparent: only its trail of sparkles is seen.
    struct Token {
        const char* carrier;
        const char* glow;
    };

    using RoomScene::RoomScene;

    /// From 98 % of its maximum on, a meter takes no more.
    static bool isNearlyFull(float meter, int maximum) {
        return meter / static_cast<float>(maximum) * 100 >= 98;
    }

    /// Sends a token from `bottom` in the middle of the layer to a point of the window.
    void flyToken(engine::Node* layer, Token token, float bottom, engine::Vec2 worldTarget);

private:
    void StrengthMoveEndCallback(engine::Node* token) { token->removeFromParent(); }
    void willChangeRoom() override;
};
