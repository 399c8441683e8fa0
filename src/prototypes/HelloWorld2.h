#pragma once

#include <string>

#include "kit/RVTouchableSprite.h"
#include "prototypes/TryOutLayer.h"
#include "scenes/princess/StateTable.h"

/// Tries the state table, the hit test on a slot (a touch on the balloon is logged) and a draggable sprite.
class HelloWorld2 : public TryOut<HelloWorld2>, public RVTouchableSpriteDelegate {
public:
    bool init() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// The bare transition, without the princess's own rules.
    void changeStateWithCondition(const std::string& condition);

    static engine::Vec2 getLocationByTouchesInNode(const engine::Touch& touch, const engine::Node* node) {
        return node->convertToNodeSpace(touch.location);
    }

    void didStartMovingSprite(RVTouchableSprite*) override {}
    void didMoveSprite(RVTouchableSprite*) override {}
    void didEndMovingSprite(RVTouchableSprite*) override {}

private:
    void addDraggableSprite();

    engine::Ref<engine::SkeletonNode> skeleton_;
    std::string currentState_ = StateTable::kFirstState;
    std::string targetState_;
    StateTable states_;
};
