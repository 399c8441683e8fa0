#pragma once

#include "minigames/jumper/Jumper.h"

/// A sibling of the jumper: a block, which is good for one bounce, or a cloud of the scenery. Each draws its
/// own picture by lot, and acts only while the jumper is playing.
class GameElement : public PicturedSprite {
public:
    enum class Kind { Block, Cloud };

    static GameElement* create(Kind kind, Jumper* jumper) { return engine::make<GameElement>(kind, jumper); }
    GameElement(Kind kind, Jumper* jumper);

    void update(float seconds) override;

    /// A random x near the middle of the window.
    static float drawCloudX();

private:
    void propUpdate();
    void cloudUpdate();
    bool isBelowJumperBy(float windowHeights) const;

    Kind kind_;
    engine::Ref<Jumper> jumper_;
};
