/*
 * Puts a scene on stage for a test, launching first when none runs and carrying LEVEL_CURRENT_PLAY
 * across that launch.
 */
#include "tests/support/PlayTest.h"

using namespace engine;

void PlayTest::open(const std::function<Scene*()>& create) {
    if (!director().getRunningScene()) {
        // The title scene resets the play level.
        const int playLevel = store().getInt("LEVEL_CURRENT_PLAY");
        launch();
        store().setInt("LEVEL_CURRENT_PLAY", playLevel);
    }
    director().replaceScene(create());
    step();
}
