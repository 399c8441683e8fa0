#pragma once

#include "kit/RVTouchableSprite.h"
#include "scenes/care/CareToolTable.h"
#include "ui/ToolLockTable.h"

/// One tool as it lies on the care room's desk: its sprite, the box that it may be kept in, and its lock.
class DeskTool {
public:
    /// Adds the tool to the desk layer, locked unless it has no lock or was unlocked for good.
    DeskTool(const CareTool& row, engine::Node& desk, RVTouchableSpriteDelegate& delegate);

    const CareTool& row() const { return *row_; }
    RVTouchableSprite* sprite() const { return sprite_; }
    /// The sprite's position on the desk.
    engine::Vec2 home() const { return home_; }
    /// What the player sees of it on the desk, and what carries its lock mark: the box or the sprite.
    engine::Node* face() const;

    /// Null for a tool that is free from the start.
    const ToolLock* lock() const { return lock_; }
    bool isLocked() const { return sprite_->getNeedUsedToolLevel() != kFree; }
    /// In this room only; nothing is stored.
    void unlock();

    /// Takes it out of its box or puts it back, if it has one.
    void setOutOfBox(bool out);

private:
    static constexpr int kFree = -1;

    void putLockOn();

    const CareTool* row_;
    const ToolLock* lock_;
    engine::Ref<engine::Sprite> box_;
    engine::Ref<RVTouchableSprite> sprite_;
    engine::Vec2 home_;
};
