/*
 * Sorts a toy by finding a second showing of its picture and swiping half way towards it.
 */
#include "tests/support/bots/SortingBot.h"

#include <cmath>

using namespace engine;

void SortingBot::operator()() {
    game_.drag(frame(), frame() + rightMove(), 6);
    game_.stepSeconds(0.4);
}

Vec2 SortingBot::frame() const {
    return Playtest::centerOf(game_.find("MiniGames/Sorting/kuang.png"));
}

Vec2 SortingBot::rightMove() const {
    const Vec2 middle = frame();
    for (const Node* toy : game_.findByPrefix("MiniGames/Sorting/d")) {
        if (!toy->containsWorldPoint(middle)) continue;
        for (const Node* twin : game_.findAll(*Playtest::factsOf(toy).picture)) {
            const float distance = Playtest::centerOf(twin).x - middle.x;
            // Showings within 100 points are taken for the framed toy itself. One 240 points to
            // the right gives a move of 120.
            if (std::abs(distance) > 100) return {distance / 2, 0};
        }
    }
    return {};
}
