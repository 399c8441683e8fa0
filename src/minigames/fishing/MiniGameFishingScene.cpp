/*
 * Runs the play on the sea: it lays out the scenery, boat and rod, puts in the first fish when the
 * play starts, and from then on steps the rod and adds shells and bubbles as their random waits
 * run out. Scenery comes before boat and rod, which are placed by the sea's top. A shell calls
 * back to be removed, which makes room for another. The reeling sound is tied to the rod: it stops
 * as soon as nothing hangs on the hook.
 */
#include "minigames/fishing/MiniGameFishingScene.h"

#include "engine/actions/Actions.h"
#include "kit/Stagecraft.h"
#include "minigames/fishing/BubbleTag.h"
#include "minigames/fishing/FishTag.h"
#include "minigames/fishing/ShellTag.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr auto path = MiniGameUtil::getFishingPath;

constexpr int kFishInTheSea = 5;
constexpr int kFishKinds = 16;
constexpr int kMostShells = 2;
/// The least that the head-up display and the sky take of the window's height.
constexpr float kRoomAboveSea = 300;

constexpr int kCatchZ = 2;
constexpr int kFrontZ = 10;

constexpr char kReelTimer[] = "reel";

}  // namespace

bool MiniGameFishingScene::init() {
    if (!MiniGamePlayLayer::init()) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    unit_ = MiniGameUtil::shouldShowHighRetinaImages() ? 2 : 1;
    addSeaAndSky();
    addBoatAndRod();
    scheduleUpdate();
    setTouchMode(TouchMode::AllAtOnce);
    return true;
}

void MiniGameFishingScene::addSeaAndSky() {
    const auto [width, height] = kMiniGameSizeDevice;
    Sprite* sea = addSprite(this, path("sea.png"), {width / 2, 0});
    // The sea is as high as its picture, but leaves at least 300 points above it: a window 1024
    // high caps it at 724.
    seaTop_ = std::min(sea->getHeight(), std::trunc(height - kRoomAboveSea));
    Sprite* sky = addSprite(this, path("bg.png"), {width / 2, seaTop_});
    for (Sprite* scenery : {sea, sky}) {
        scenery->setAnchorPoint({0.5f, 0});
        scenery->setScaleX(width / sea->getWidth());
    }
}

void MiniGameFishingScene::addBoatAndRod() {
    const float middle = kMiniGameSizeDevice.width * 0.5f;
    Sprite* boat = addChild(Sprite::create(path("chuan.png")), 0);
    boat->setAnchorPoint({0, 0});
    boat->setPosition(middle, seaTop_ - boat->getHeight() * 0.2f);
    landingPoint_ = boat->getPosition() + pointIn(boat, 0.4f, 0.2f);

    const Vec2 rodTip{middle + 2 * unit_, seaTop_ + boat->getHeight() * 0.63f};
    waypoint_ = rodTip + designPoint(-0.1f, 0.1f);
    rod_ = make<FishingRod>(*this, rodTip, unit_);
}

void MiniGameFishingScene::goStart() {
    MiniGamePlayLayer::goStart();
    for (int i = 0; i < kFishInTheSea; ++i) addOneFishToScene();
}

void MiniGameFishingScene::update(float) {
    // Once the play no longer runs, the rod stands still and no waits are counted, so the sound
    // has to be silenced here.
    if (!isRunning()) return stopSoundLagan();
    resumeSoundAfterPause();
    specialWait_.tick();
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

bool MiniGameFishingScene::onTouchBegan(const Touch&) {
    rod_->cast();
    return true;
}

void MiniGameFishingScene::fishHookUpdate() {
    rod_->step();
    // Runs in each frame with an empty hook; `stopSoundLagan` returns at once when no sound is on.
    if (!rod_->isCarrying()) stopSoundLagan();
}

void MiniGameFishingScene::addOneFishToScene() {
    FishTag* fish = addChild(make<FishTag>(*this, createRandomInt(1, kFishKinds)), kCatchZ);
    // The wait goes on counting below zero until a fish is added, so the next fish after it has
    // run out becomes the special one, and a new wait begins.
    if (!specialWait_.isOverdue()) return;
    fish->makeSpecial();
    specialWait_.restart();
}

void MiniGameFishingScene::addShelleToScene() {
    shellWait_.tick();
    // With the sea full of shells the wait is not restarted, so an overdue shell appears as soon
    // as another has left.
    if (!shellWait_.isOverdue() || shells_ == kMostShells) return;
    shellWait_.restart();
    addChild(make<ShellTag>(*this), kCatchZ);
    ++shells_;
}

// The parent may hold the last reference, so the caller must not touch the shell afterwards. The
// count has to fall with each removal, or `addShelleToScene` would stop adding shells.
void MiniGameFishingScene::removeShell(ShellTag& shell) {
    shell.removeFromParent();
    --shells_;
}

void MiniGameFishingScene::addBubbleToScene() {
    bubbleWait_.tick();
    if (!bubbleWait_.isDue()) return;
    bubbleWait_.restart();
    for (int left = createRandomInt(1, 4); left > 0; --left) {
        addChild(make<BubbleTag>(seaTop_, unit_), kFrontZ);
    }
}

void MiniGameFishingScene::showGain(std::string_view picture, Vec2 position, float rise) {
    addSprite(this, path(picture), position, kFrontZ)
        ->runAction(sequence(moveBy(0.5f, {0, rise}), fadeOut(0.5f), removeSelf()));
}

void MiniGameFishingScene::playSoundLagan() {
    // Also drops the old timer, so that the two seconds to the next repeat count from now.
    stopSoundLagan();
    _playSoundLagan();
    timers().schedule(kReelTimer, 2, [this] { _playSoundLagan(); });
}

void MiniGameFishingScene::_playSoundLagan() {
    reelSound_ = audio::playEffect("lagan.mp3");
}

void MiniGameFishingScene::stopSoundLagan() {
    if (!reelSound_) return;
    audio::stopEffect(std::exchange(reelSound_, 0));
    timers().unschedule(kReelTimer);
}

// The first call after a pause sets `restartPending_` and returns. The second finds it set,
// restarts the sound and clears both flags. `Pause` silences all effects but leaves `reelSound_`
// alone, so a nonzero id still tells that the sound was on.
void MiniGameFishingScene::resumeSoundAfterPause() {
    if (!hud()->wasPaused) return;
    // The step in which the pause button is pressed still updates the game; the one after it is the first of
    // the resumed play.
    if (!std::exchange(restartPending_, true)) return;
    if (reelSound_) playSoundLagan();
    hud()->wasPaused = restartPending_ = false;
}
