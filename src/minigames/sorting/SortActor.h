#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"

/// A toy, in the stack or on a box's label.
class SortActor : public engine::Sprite {
public:
    static SortActor* create(int toy) { return engine::make<SortActor>(toy); }
    explicit SortActor(int toy)
        : Sprite(MiniGameUtil::getSortingPath("d" + std::to_string(toy) + ".png")), toy_(toy) {}

    int toy() const { return toy_; }

private:
    int toy_;
};
