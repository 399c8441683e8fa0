#pragma once

#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/jumper/JumpGameLayer.h"

/// Sky Bounce: tilt to steer a bunny from sweet to sweet. The score is the greatest height; there is no
/// clock, and the play ends with a long fall.
class MiniGameJumpScene : public MiniGamePlayLayer {
public:
    static engine::Scene* scene() { return create()->assembleScene({.start = Start::Tap}); }
    static MiniGameJumpScene* create() { return engine::makeAndInit<MiniGameJumpScene>(); }
    MiniGameJumpScene() : MiniGamePlayLayer(kJumperGameId) {}

    bool init() override;
    void update(float seconds) override;
    void goStart() override;

private:
    engine::Sprite* addBackdrop(std::string_view file);

    engine::Ref<JumpGameLayer> gameLayer_;
};
