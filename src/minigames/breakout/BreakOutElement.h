#pragma once

#include "engine/scene/Sprite.h"

class MiniGameBreakOutScene;

/// A sprite of the brick breaker that takes a step of its own in every frame of the play. Elements take
/// turns in the order they were made. Each is a child of its game.
class BreakOutElement : public engine::Sprite {
public:
    void update(float seconds) final;

    bool touches(const Node& other) const { return getBoundingBox().intersects(other.getBoundingBox()); }

protected:
    BreakOutElement(MiniGameBreakOutScene& game, std::string_view picture);

    virtual void step() = 0;
    MiniGameBreakOutScene& game() const { return game_; }

private:
    MiniGameBreakOutScene& game_;
};
