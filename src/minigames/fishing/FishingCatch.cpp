/*
 * Carries a catch from the water to the boat in four states. While `Free`, the subclass moves it
 * in `live()` and calls `bite()`; `Hooked`, it hangs on the hook as long as the rod reels;
 * `Flying`, an action moves it; `Arrived`, it lands, and only then do its points count.
 */
#include "minigames/fishing/FishingCatch.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/framework/MiniGameUtil.h"

using namespace engine;

namespace {

Ref<Action> tumbleTo(Vec2 position, float scale, float degrees) {
    return spawn(moveTo(1, position), scaleTo(1, scale), rotateBy(1, degrees));
}

}  // namespace

FishingCatch::FishingCatch(MiniGameFishingScene& game, std::string_view picture, Traits traits)
    : Sprite(MiniGameUtil::getFishingPath(picture)), game_(game), traits_(traits) {
    scheduleUpdate();
}

void FishingCatch::update(float) {
    switch (state_) {
        case State::Free: return live();
        case State::Hooked: return game_.rod().isReeling() ? hang() : flyToBoat();
        case State::Flying: return;
        case State::Arrived: return land();
    }
}

bool FishingCatch::bite() {
    if (!game_.rod().canHook(*this)) return false;
    state_ = State::Hooked;
    game_.rod().haul(traits_.pace);
    game_.playSoundLagan();
    return true;
}

void FishingCatch::hang() {
    const Sprite& hook = game_.rod().hook();
    setPosition(hook.getPosition() - Vec2{0, traits_.hang * hook.getHeight()});
}

void FishingCatch::flyToBoat() {
    // Leaves `Hooked` at once, so the next frame does not start a second flight.
    state_ = State::Flying;
    setRotation(0);
    // Two legs of one second each, by way of the waypoint, with 840 degrees of spin in all. The
    // closing call only sets the state; the next `update()` does the landing.
    runAction(sequence(tumbleTo(game_.waypoint(), 0.6f, 360),
                       tumbleTo(game_.landingPoint(), traits_.scaleInBoat, 480),
                       call([this] { state_ = State::Arrived; })));
}

void FishingCatch::land() {
    leave();
    game_.addScore(traits_.points);
    // The points also choose the picture: 5 points show j5.png.
    game_.showGain(format("j%d.png", traits_.points), game_.landingPoint(), 50);
    audio::playEffect("WhackBoo_normal.mp3");
}
