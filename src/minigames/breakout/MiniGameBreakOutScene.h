#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "minigames/breakout/Ball.h"
#include "minigames/breakout/Brick.h"
#include "minigames/breakout/Plate.h"
#include "minigames/breakout/PropElement.h"
#include "minigames/framework/MiniGamePlayLayer.h"

/// The room between the four walls.
struct BreakOutField {
    float left = 0;
    float right = 0;
    float top = 0;
    float floor = 0;
    /// Only bricks below it release pickups.
    float pickupLine = 0;

    /// The nearest x at which something of that width is clear of the side walls.
    float keepInside(float x, float width) const {
        return std::clamp(x, left + width / 2, right - width / 2);
    }
};

/// Brick Breaker: the finger drags a paddle that keeps the balls bouncing into a wall of bricks. Each brick
/// is a point. There is no clock; the play starts at once and ends with the last ball or the last brick.
class MiniGameBreakOutScene : public MiniGamePlayLayer {
public:
    static engine::Scene* scene();
    static MiniGameBreakOutScene* create() { return engine::makeAndInit<MiniGameBreakOutScene>(); }
    MiniGameBreakOutScene() : MiniGamePlayLayer(kBreakOutGameId) {}

    bool init() override;
    void update(float seconds) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    // For the elements.

    /// False from one frame before the game-over pop-up.
    bool isPlaying() const { return isRunning() && !ending_; }
    const BreakOutField& field() const { return field_; }
    const Plate& paddle() const { return *paddle_; }

    /// Oldest first, the lost ones too.
    const std::vector<engine::Ref<Ball>>& balls() const { return balls_; }
    bool hasBallInPlay() const { return !std::ranges::all_of(balls_, &Ball::isLost); }
    /// Launches one from the paddle.
    void AddBallToScene();

    void breakBrick(Brick& brick);
    /// Now and then drops a pickup from there.
    void rollForPickup(engine::Vec2 position);

    /// On the paddle or in flight; null when there is none.
    const PropElement* rocket() const { return rocket_; }
    void addRocket();
    void removeRocket();

private:
    void measureField();
    void addPaddle();
    void drawColors();
    /// A picture number that no colour has yet.
    int confirmColorId() const;
    static bool isExistBrick(int layout, int row, int column) { return brickColor(layout, row, column) != 0; }
    int getColorMatrixId(int layout, int row, int column) const;
    void InitBrickMatrix();
    void addWalls();
    void addPickups();

    BreakOutField field_;
    engine::Size brickSize_;
    engine::Size wallSize_;
    /// The picture number of each colour; colour 0, which is no brick, has none.
    std::array<int, 1 + kBrickColors> colorPictures_{};

    engine::Ref<Plate> paddle_;
    std::vector<engine::Ref<Ball>> balls_;
    engine::Ref<PropElement> ballPickup_;
    engine::Ref<PropElement> rocketPickup_;
    engine::Ref<PropElement> rocket_;
    int bricksLeft_ = 0;
    bool ending_ = false;
};
