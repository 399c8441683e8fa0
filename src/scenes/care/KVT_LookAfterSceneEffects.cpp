// The sounds and effects that go with a tool in use.

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/widgets/ParticleSystem.h"
#include "scenes/care/KVT_LookAfterScene.h"

using namespace engine;

namespace {

constexpr std::string_view kSoundLoopTimer = "toolSound";

}  // namespace

// An event counts only at its own age. Sounds started through playToolSound or loopToolSound are
// cut by stopToolSound when the play ends, while the firework and the ball are not kept in
// toolSound_ and so are not cut.
void KVT_LookAfterScene::onPrincessEvent(const std::string& name) {
    const auto is = [&](int age, std::string_view event) { return age == displayAge_ && event == name; };

    if (is(3, "music_fireworks")) audio::playEffect("firework.mp3");
    if (is(3, "music_ball")) audio::playEffect("rubber_ball.mp3");
    if (is(3, "music_car")) loopToolSound(&KVT_LookAfterScene::soundToyCar, 1);
    if (is(6, "music_musicbox")) playToolSound("music_box.mp3");
    if (is(12, "music_guitar")) playToolSound("guitar.mp3");
    if (is(18, "music_sing")) playToolSound("sing.mp3");
    if (is(22, "xs1")) sprayPerfume();
    if (is(26, "photo")) flashCamera();
    if (is(29, "music_education")) playToolSound("baby_sleep.mp3");
}

// Plays at once and then again after each interval, replacing toolSound_ every time, until
// stopToolSound takes the timer away.
void KVT_LookAfterScene::loopToolSound(void (KVT_LookAfterScene::*play)(), float seconds) {
    (this->*play)();
    timers().schedule(kSoundLoopTimer, seconds, [this, play] { (this->*play)(); });
}

void KVT_LookAfterScene::stopToolSound() {
    timers().unschedule(kSoundLoopTimer);
    audio::stopEffect(std::exchange(toolSound_, 0));
}

// She sprays once to one side, then twice to the other.
void KVT_LookAfterScene::sprayPerfume() {
    const bool firstOfThree = perfumeSprays_ == 0;
    // Runs 0, 1, 2 and back to 0, so the side has to be read before this step.
    perfumeSprays_ = (perfumeSprays_ + 1) % 3;

    auto* mist = princess_->addChild(ParticleSystem::create("xiangshui.plist"), -1);
    mist->setAutoRemoveOnFinish(true);
    if (const Bone* bottle = princess_->findBone("twentytwo_perfume")) {
        // The mist is her child and the bone's position is in her own space, so no conversion is
        // needed.
        mist->setPosition(bottle->worldPosition() + Vec2{firstOfThree ? 0.0f : 30.0f, 96});
        mist->setRotation(firstOfThree ? -bottle->worldRotation() : bottle->worldRotation());
    }
    audio::playEffect("penwu.mp3");
}

void KVT_LookAfterScene::flashCamera() {
    // Starts fully clear, rises to 200 and fades out again within 0.4 seconds.
    photoFlash_ = effectsLayer_->addChild(ColorLayer::create({200, 200, 200}, 0));
    photoFlash_->runAction(
        sequence(fadeTo(0.2f, 200), fadeTo(0.2f, 0), call([this] { removPhotoLightLayer(); })));
    audio::playEffect("take_photo.mp3");
}

void KVT_LookAfterScene::removPhotoLightLayer() {
    // The member is emptied first, so a second call finds null and does nothing.
    if (const auto flash = std::exchange(photoFlash_, nullptr)) flash->removeFromParent();
}
