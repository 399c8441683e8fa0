#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "minigames/bird/BirdFlyElement.h"

/// The world that scrolls under the camera: the ground, the bird and the pickups. A finger anywhere holds the
/// bird.
class BirdFlyGameLayer : public engine::Layer {
public:
    /// The bird has taken a heart or a balloon, at that point of the window.
    using OnCollected = std::function<void(const PickupRule&, engine::Vec2)>;

    /// The camera moves `scenery` along with the world.
    static BirdFlyGameLayer* createLevel(engine::Node* scenery, OnCollected onCollected);
    explicit BirdFlyGameLayer(OnCollected onCollected) : onCollected_(std::move(onCollected)) {}

    bool init() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch&) override;
    void onTouchEnded(const engine::Touch&) override { bird_->setHeld(false); }
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    void startFlight();

    Bird* bird() const { return bird_; }
    /// From where the window's left edge was at the start of the flight.
    float distanceFlown() const { return bird_->getPositionX() - startOffset_; }

private:
    void loadLevel(engine::Node* scenery);
    void addGround(float width);
    void CreatWhiteBalloon_BlackBalloon();
    void hit(BirdFlyElement& pickup, PickupKind kind);

    OnCollected onCollected_;
    engine::Ref<Bird> bird_;
    float startOffset_ = 0;
    float nextGroupX_ = 800;
};
