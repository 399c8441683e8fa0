#pragma once

#include "engine/scene/Sprite.h"

/// One cloud of the staircase, with the treat or the bomb that it carries. The node itself is transparent: it
/// keeps the cloud's place while the pictures on it wobble.
class LadderProp : public engine::Sprite {
public:
    /// Without a bomb, a negative `itemFlag` asks for a random treat and 0 for a bare cloud.
    static LadderProp* create(bool bomb, int itemFlag) { return engine::make<LadderProp>(bomb, itemFlag); }
    LadderProp(bool bomb, int itemFlag);

    bool isBomb() const { return bomb_; }

    /// The climber has landed: the treat goes and the cloud gives a little.
    void propFadeOut();

private:
    void addItem(std::string_view picture);

    engine::Ref<engine::Sprite> cloud_;
    engine::Ref<engine::Sprite> item_;
    bool bomb_;
};
