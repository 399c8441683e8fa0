#pragma once

#include "engine/scene/Layer.h"
#include "minigames/framework/ParallaxFollow.h"
#include "minigames/jumper/Jumper.h"

/// The world that scrolls under the camera: the jumper, steered by tilting, the clouds, and a column of
/// blocks that is kept built a window's height above the jumper.
class JumpGameLayer : public engine::Layer {
public:
    static constexpr float kHeightInWindows = 100;

    /// The camera moves the backdrops along with the world.
    static JumpGameLayer* createLevel(ParallaxFollow::Backdrops backdrops);

    bool init() override;
    void update(float seconds) override;
    void onAcceleration(const engine::Acceleration& reading) override;

    Jumper* jumper() const { return jumper_; }

private:
    void loadLevel(ParallaxFollow::Backdrops backdrops);
    void addClouds();
    void didOperate();

    bool needsBlocks() const;
    void InitMatrix();
    void MatrixUpdate();
    void InitOneMatrix(int pattern);

    engine::Ref<Jumper> jumper_;
    engine::Acceleration reading_;
    /// The y at which the next pattern begins.
    float blockCursor_ = 0;
};
