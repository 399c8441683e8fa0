/*
 * Shows a pop-up with the level that the chosen game needs, looked up in a small table by the
 * game's id. Its button removes the layer.
 */
#include "minigames/framework/popups/MiniGameLevel.h"

#include <array>

#include "bridge/NQAD.h"
#include "minigames/framework/MiniGamePanel.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

/// A game that is not listed is open from the first level.
int neededLevel(int gameId) {
    // Ids count from 1, so id 4 reads index 3 and needs level 6. Ids 0 and 9 fall outside the
    // table and give 1.
    constexpr std::array kLevels{1, 3, 5, 6, 7, 8, 9, 10};
    return gameId >= 1 && gameId <= std::ssize(kLevels) ? kLevels[gameId - 1] : 1;
}

}  // namespace

Scene* MiniGameLevel::scene() {
    return sceneHolding(create(), 1);
}

bool MiniGameLevel::init() {
    // This runs before the base class is set up, so it takes effect even if that fails.
    NQAD::showAD(true);
    if (!MiniGameBaseLayer::init()) return false;
    Sprite* panel = addPanel(addPopUpBackdrop(this), "tanchukuang1.png", 0.2f);
    addCommonSprite(panel, "lzi.png", pointIn(panel, 0.5f, 0.7f));
    addNumber(panel, "shuzi2-", neededLevel(globle_GameId), pointIn(panel, 0.64f, 0.39f));
    addCommonButton(panel, "mok1.png", "mok2.png", pointIn(panel, 0.5f, 0.2f),
                    [this] { actionEndCallback(); });
    timers().scheduleOnce("interstitial", 0.5f, loadADInterstitial);
    return true;
}
