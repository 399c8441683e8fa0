#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Sprite.h"

class RVTouchableSprite;

/// Follows the drag of an `RVTouchableSprite`.
class RVTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(RVTouchableSprite* sprite) = 0;
    /// The sprite has already followed the finger.
    virtual void didMoveSprite(RVTouchableSprite* sprite) = 0;
    /// The touch ended or was cancelled. Putting the sprite back is up to the delegate.
    virtual void didEndMovingSprite(RVTouchableSprite* sprite) = 0;

protected:
    ~RVTouchableSpriteDelegate() = default;
};

/// A picture that the player drags. It moves by as much as the finger does, so the delegate may shift it.
class RVTouchableSprite : public engine::Sprite {
public:
    static RVTouchableSprite* create(std::string_view picture) {
        return engine::make<RVTouchableSprite>(picture);
    }
    explicit RVTouchableSprite(std::string_view picture);

    /// Puts everything but the delegate back to how it began.
    void initSprite() { state_ = {}; }

    /// Not owned; may be null.
    RVTouchableSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(RVTouchableSpriteDelegate* delegate) { delegate_ = delegate; }

    /// Switching off ends a drag under way, without a report.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return state_.touchEnabled; }

    /// Where a drag can begin, in the sprite's own space. Until set it is the picture, grown if need be to
    /// the size of a finger.
    engine::Rect getRect() const;
    void setRect(const engine::Rect& rect) { state_.hitRect = rect; }
    static bool shouldShowHighRetinaImages();

    /// The level at which a locked tool is freed, or -1. The sprite only carries it.
    int getNeedUsedToolLevel() const { return state_.neededToolLevel; }
    void setNeedUsedToolLevel(int level) { state_.neededToolLevel = level; }

    // These have no effect on touches, which go by drawing order.
    void setTouchableSpritePriority(int priority) { state_.priority = priority; }
    bool getMoveDelelgateOnExit() const { return state_.moveDelegateOnExit; }
    void setMoveDelelgateOnExit(bool move) { state_.moveDelegateOnExit = move; }
    void registerWithTouchDispatcher() {}
    void unregisterWithTouchDispatcher() {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    struct State {
        int neededToolLevel = -1;
        engine::Vec2 lastTouchPoint;  ///< in the parent's space
        std::optional<engine::Rect> hitRect;
        int priority = 1;
        bool moveDelegateOnExit = true;
        bool touching = false;
        bool touchEnabled = true;
    };

    RVTouchableSpriteDelegate* delegate_ = nullptr;
    State state_;
};
