/*
 * Taps at most one picture a call, and returns without stepping when none qualifies, so the caller
 * must step the game.
 */
#include "tests/support/bots/WhackBot.h"

#include <algorithm>

using namespace engine;

void WhackBot::operator()() {
    // The order is the preference: time comes before coins.
    for (const std::string name : {"time", "coinsx2", "coins1", "coins2"}) {
        for (const Node* picture : game_.findAll("MiniGames/WhackBoo/" + name + ".png")) {
            if (picture->getOpacity() < 255 || !isClearOfThePots(picture)) continue;
            game_.tap(Playtest::centerOf(picture));
            game_.stepSeconds(0.25);
            return;
        }
    }
}

bool WhackBot::isClearOfThePots(const Node* picture) const {
    const Vec2 middle = Playtest::centerOf(picture);
    return std::ranges::any_of(game_.findAll("MiniGames/WhackBoo/dong2.png"), [&](const Node* pot) {
        // Clear means within a point of 84 above a pot's centre: for a pot at height 100, about
        // 184.
        return (middle - Playtest::centerOf(pot) - Vec2{0, 84}).length() < 1;
    });
}
