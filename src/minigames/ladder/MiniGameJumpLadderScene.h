#pragma once

#include <deque>
#include <optional>

#include "engine/base/Random.h"
#include "engine/widgets/Menu.h"
#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/ladder/LadderProp.h"

/// Cloud Hop: two buttons make the climber hop one or two clouds up an endless staircase. Each cloud is a
/// point; the play ends after 45 seconds, or on a bomb.
class MiniGameJumpLadderScene : public MiniGamePlayLayer {
public:
    static engine::Scene* scene();
    static MiniGameJumpLadderScene* create() { return engine::makeAndInit<MiniGameJumpLadderScene>(); }
    MiniGameJumpLadderScene() : MiniGamePlayLayer(kLadderGameId) {}

    bool init() override;
    void update(float seconds) override;

    /// Every draw of the game's own, from 0 to 2^31 - 1.
    static int random() { return engine::randomInt(); }

    void oneGridItemClick() { jump(1); }
    void twoGridItemClick() { jump(2); }

private:
    void addFirstClouds();
    void addClimber();
    void addMiddleGround();
    void addButtons();
    engine::Sprite* addDecoration();
    void addCloud(LadderProp* cloud, engine::Vec2 position);
    void addPropActor();

    void jump(int clouds);
    void jumpOneGridEndCallBack() { land(1); }
    void jumpTwoGridEndCallBack() { land(2); }
    void land(int clouds);
    void setButtonsEnabled(bool enabled);
    void propBombRunAction();
    void hitBombProcess();

    // Scrolling, by a number of clouds.
    void moveBg(int clouds);
    void updateBeiJingDaoju(int clouds);
    void ChangePropArray(int clouds);

    engine::Ref<engine::Layer> playLayer_;
    engine::Ref<engine::Layer> buttonLayer_;
    engine::Ref<engine::Layer> middleGroundLayer_;
    std::array<engine::Ref<engine::MenuItem>, 2> buttons_;
    engine::Ref<engine::Sprite> climber_;
    /// Null once it has scrolled away.
    engine::Ref<engine::Sprite> middleGround_;
    std::deque<engine::Ref<engine::Sprite>> decorations_;
    /// Lowest first.
    std::deque<engine::Ref<LadderProp>> steps_;
    std::size_t climberIndex_ = 0;
    int cloudsSinceBomb_ = 0;
    bool firstJump_ = true;
    std::optional<int> framesSinceExplosion_;
};
