#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "tools/playtest/Playtest.h"

/// Does whatever a child and a platform could do to the game, in any order and at any moment. The same seed
/// gives the same mischief.
class Monkey {
public:
    Monkey(Playtest& game, std::uint32_t seed) : game_(game), dice_(seed) {}

    /// One piece of mischief, and up to a few seconds of waiting. It may leave the finger down.
    void act();
    /// Presses what a player who wants to stop would press. False when that never leads to the title.
    bool findTheWayOut();

    int frames() const { return frames_; }
    /// The screens and dialogs met so far, by class name, with the frames spent on each.
    const std::map<std::string, int>& screens() const { return screens_; }

private:
    /// What a finger can reach: shown, enabled, in the window and not under a modal layer.
    struct Targets {
        std::vector<engine::Node*> buttons;
        std::vector<engine::Node*> draggables;
        std::vector<engine::Node*> pictures;
    };

    Targets look();
    engine::Vec2 anywhere();
    engine::Vec2 onOneOf(std::span<engine::Node* const> nodes);
    engine::Vec2 onThePrincess();
    engine::Vec2 onAButton();
    int below(int limit) { return static_cast<int>(dice_() % limit); }

    void tapButton();
    void tapPicture();
    void tapBlindly();
    void tapTwiceInOneFrame();
    void dragDraggable();
    void dragBlindly();
    void holdOrLetGo();
    void pressBack();
    void tilt();
    void jumpClock();
    void leaveAndReturn();
    void callFromJava();
    void idle();

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void step(int frames);

    Playtest& game_;
    std::mt19937 dice_;
    engine::DrawList drawn_;
    int frames_ = 0;
    /// Until this frame it keeps off the buttons that lead away, or no game would be played to its end.
    int staysUntil_ = 0;
    std::string screen_;
    std::map<std::string, int> screens_;
    std::map<std::string, int> presses_;
};
