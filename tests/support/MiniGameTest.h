#pragma once

#include <functional>

#include "tests/support/PlayTest.h"

/// The fixture of tests that play a mini-game as a child would: from the hub to the result panel.
class MiniGameTest : public PlayTest {
protected:
    /// What the result panel shows.
    struct Result {
        int score = 0;
        int best = 0;
        int coins = 0;
        int happiness = 0;
    };

    /// Pushes the hub over a room. Without a `seedPlayer` before it, the player is at the last level,
    /// where no play ends in a level-up.
    void openHub(const std::function<engine::Scene*()>& room = engine::Scene::create);
    /// Drags the grid to the game, and taps it and the start button; opens the hub first if need be. Returns
    /// when the game's scene has just come on stage.
    void startGame(int gameId);
    /// Sits out the count-down, or taps to start.
    void passStartOverlay();

    /// Calls `bot` and steps one frame, again and again until the game-over pop-up is up. The bot may step
    /// too. Returns false after `mostTurns`.
    bool playUntilOver(
        const std::function<void()>& bot = [] {}, int mostTurns = 36000);
    bool isGameOver() const;
    /// Closes the game-over pop-up, and waits until the result panel's buttons work.
    Result showResult();
    /// `startGame`, `passStartOverlay`, `playUntilOver` and `showResult`.
    Result play(
        int gameId, const std::function<void()>& bot = [] {});

    /// What the head-up display shows.
    int shownScore() const;
    int shownSeconds() const;

    /// A button of the framework's, by its file name.
    void press(std::string_view file);

    /// The value that the next launch would read if the process were killed now.
    int savedInt(std::string_view key) const;
};
