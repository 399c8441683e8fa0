/*
 * Steps shared by the fixture and the whole-game player to reach a mini-game from the hub and get
 * past its opening.
 */
#include "tests/support/bots/HubSteps.h"

#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameTapLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "tests/support/Require.h"

using namespace engine;

void scrollToAndTap(Playtest& game, const Node* node) {
    require(node, "that is not in the list");
    // A node centred below 50 counts as out of reach. Ten drags at most, then the tap is made
    // wherever the node is.
    for (int drags = 0; Playtest::centerOf(node).y < 50 && drags < 10; ++drags) {
        game.drag({320, 200}, {320, 500}, 30);
        game.stepSeconds(2);
    }
    game.tap(Playtest::centerOf(node));
}

void pickMiniGame(Playtest& game, int gameId) {
    scrollToAndTap(game, game.find(MiniGameUtil::getUICommonPath("game" + std::to_string(gameId) + ".png")));
}

void beginPlay(Playtest& game) {
    // Not each game has a tap layer; without one, waiting for the count-down is enough.
    if (game.find<MiniGameTapLayer>()) game.tap(windowSize().center());
    require(game.stepUntil([&] { return !game.find<MiniGameCountDownLayer>(); }),
            "the count-down did not end");
}
