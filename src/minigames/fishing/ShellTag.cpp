/*
 * Leads a shell through its life by counting frames: it fades in, opens and can be hooked, then
 * fades away and leaves the game. The count rises by one a call, which lets each change wait for
 * one exact frame.
 */
#include "minigames/fishing/ShellTag.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "minigames/fishing/FishingChance.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1.5f;
// The same span as `kFadeSeconds` at 60 frames a second; change both together.
constexpr int kFadeFrames = 90;

}  // namespace

ShellTag::ShellTag(MiniGameFishingScene& game)
    : FishingCatch(game, "beike1.png", {.points = 10, .scaleInBoat = 0.2f}),
      lifetime_(randomSecondsInFrames(4, 6)) {
    setPositionX(randomColumn());
    setPositionY(kMiniGameSizeDevice.height * randomFraction() / 10 + 25 * game.unit());
    setOpacity(0);
    runAction(fadeIn(kFadeSeconds));
}

void ShellTag::live() {
    ++age_;
    if (age_ == kFadeFrames) open();
    if (age_ >= kFadeFrames && age_ < lifetime_ && game().isRunning()) bite();
    if (age_ == lifetime_) fadeAway();
    // Has to come last, as leaving may destroy the shell.
    if (age_ == lifetime_ + kFadeFrames) leave();
}

void ShellTag::leave() {
    game().removeShell(*this);
}

void ShellTag::open() {
    // Ends the fade-in, so that it cannot go on changing the opacity set next.
    stopAllActions();
    setOpacity(255);
    runAction(
        forever(animate(framesOf(MiniGameUtil::getFishingPath,
                                 {"beike1.png", "beike2.png", "beike3.png", "beike2.png", "beike1.png"}),
                        0.5f)));
}

void ShellTag::fadeAway() {
    stopAllActions();
    runAction(fadeOut(kFadeSeconds));
}
