#pragma once

#include <functional>

#include "minigames/bird/Bird.h"
#include "minigames/bird/BirdRules.h"

/// What the bird passes on its way: a pickup in its world, or a cloud or hill of the scenery behind it. Both
/// act only while the bird flies.
class BirdFlyElement : public PicturedSprite {
public:
    using Callback = std::function<void(BirdFlyElement&)>;

    /// A sibling of the bird. It removes itself once it is far behind.
    static BirdFlyElement* createPickup(Bird* bird, PickupKind kind, float riseSpeed, Callback onHit);
    /// `onPassed` is to move it ahead again once it has left the window.
    static BirdFlyElement* createScenery(Bird* bird, std::string_view file, engine::Vec2 anchor,
                                         Callback onPassed);
    BirdFlyElement(Bird* bird, std::string_view file, Callback callback);

    void update(float seconds) override;

    engine::Vec2 windowPosition() const { return getParent()->convertToWorldSpace(getPosition()); }

private:
    void pickupProcess();
    void MoveProcess();
    void CloudAndGrassProcess();

    engine::Ref<Bird> bird_;
    Callback callback_;
    /// Null for scenery.
    const PickupRule* rule_ = nullptr;
    float riseSpeed_ = 0;
};
