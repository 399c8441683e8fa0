#pragma once

#include "tests/whole/Diary.h"
#include "tools/playtest/Playtest.h"

/// Looks after the princess as an attentive child would: by what the window shows, with one finger, and with
/// a pause before everything. Food and toys come first, and mini-games when she wants neither. It buys only
/// food.
///
/// Throws `std::runtime_error` when the game does not answer as a child would expect.
class Child {
public:
    /// `game` has been launched.
    Child(Playtest& game, Diary& diary);

    /// Plays on from whatever is shown, for about that long or until the goal level shows. A princess who is
    /// tired takes a nap first, and again whenever she needs one.
    void visit(double minutes, int goalLevel = kLastLevel);
    /// Switches the light off, leaves the game in the background until she is rested, and comes back.
    void letHerNap();

private:
    enum class Meter { Happiness, Food, Energy };

    /// Gets from the title, the map, a tutorial bubble or a dialog to a room that takes touches.
    void reachRoom();
    bool answerPrompt();
    void readLevel();
    void doWhatSheNeeds();

    void feed();
    void shop();
    void playWithToy();
    void playMiniGames();
    void playMiniGame(int gameId);

    /// Says whether the meter's room was reached; she may be too tired.
    bool goTo(Meter meter);
    engine::Node* button(Meter meter) const;
    int percent(Meter meter) const;
    int coins() const;
    void press(std::string_view picture);

    Diary::Level& thisLevel() { return diary_.levels.at(diary_.level - 1); }
    double activeMinutes() const;

    Playtest& game_;
    Diary& diary_;
    double minutesInDiary_ = 0;
};
