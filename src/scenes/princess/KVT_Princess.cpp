/*
 * Turns the conditions that rooms send into animations and tells the listeners about the changes
 * of state. changeStateWithCondition looks up the target state, plays it and queues the states
 * that follow by themselves. A played or queued state is entered when a track notice says that its
 * animation has started, and pendingStates_ supplies its name, so names and animations must be
 * queued in the same order. At rest a timer blinks on the overlay track.
 */
#include "scenes/princess/KVT_Princess.h"

#include <cmath>

#include "core/GameDataService.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr int kBodyTrack = 0;
constexpr int kOverlayTrack = 1;
constexpr int kBalloonTrack = 2;

constexpr const char* kRestState = "normal";
constexpr const char* kBalloonState = "one_balloom";

constexpr const char* kRestAnimation = "animation_normal";
constexpr const char* kBlinkAnimation = "animation_blink";
constexpr const char* kBalloonFilling = "animation_balloom";
constexpr const char* kBalloonFlying = "animation_balloom2";

constexpr float kCrossFadeSeconds = 0.2f;

constexpr int kBlinkTimerTag = 0;
constexpr float kShortestBlinkGap = 2;
constexpr float kLongestBlinkGap = 5;

}  // namespace

KVT_Princess* KVT_Princess::createWithFile(std::string_view skeletonFile, std::string_view atlasFile,
                                           float scale) {
    return make<KVT_Princess>(skeletonFile, atlasFile, scale, StateTable::load());
}

KVT_Princess* KVT_Princess::createForAge(int displayAge, float scale) {
    return createWithFile(format("princess_%d_years.json", displayAge),
                          format("princess_%d_years.atlas", displayAge), scale);
}

KVT_Princess::KVT_Princess(std::string_view skeletonFile, std::string_view atlasFile, float scale,
                           StateTable states)
    : SkeletonNode(skeletonFile, atlasFile, scale), states_(std::move(states)) {}

std::string KVT_Princess::getUnhappyAnimationName() {
    // A child cries and a young woman sulks; at 30 she cries with her baby.
    switch (gameData().getCurrentDisplayLevel(0)) {
        case 1:
        case 3:
        case 6:
        case 12:
        case 30: return "animation_cry";
        case 18:
        case 22:
        case 26:
        case 29: return "animation_angry";
        default: return "";
    }
}

void KVT_Princess::changeStateWithCondition(const std::string& condition) {
    logLine("------------------------------------");
    logLine("current state: %s", currentState_.c_str());
    logLine("change condition: %s", condition.c_str());

    const PrincessState* target = states_.target(currentState_, condition);
    if (!target) return;
    const bool toRest = target->name == kRestState;
    // Rest is let through even from rest, because a change in happiness can change the animation
    // it shows.
    if (target->name == currentState_ && !toRest) return;

    if (toRest && !gameData().isReplayingOlderLevel()) {
        // The rooms ask for rest every second, which must not restart what is already showing.
        const bool unhappy = gameData().getCurrentKaiXinDu() <= 0;
        const std::string animation = unhappy ? getUnhappyAnimationName() : target->animation;
        const std::string_view showing = currentAnimation(kBodyTrack);
        if (showing.empty() || showing != animation) play(*target, animation);
    } else {
        play(*target, target->animation);
        // An overlay does not replace the body track, so the crying or sulking would go on
        // underneath it.
        if (target->track == kOverlayTrack && currentAnimation(kBodyTrack) == getUnhappyAnimationName()) {
            clearTrack(kBodyTrack);
        }
    }
    if (target->track == kBodyTrack) queueEndAnimationChain(*target);
}

void KVT_Princess::play(const PrincessState& state, const std::string& animation) {
    // This drops the successors of the interrupted state. It must come before setAnimation, whose
    // start notice arrives during the call and takes the front name.
    pendingStates_ = {state.name};
    // A condition can arrive in the middle of any movement.
    if (const std::string_view showing = currentAnimation(state.track); !showing.empty()) {
        setMix(showing, animation, kCrossFadeSeconds);
    }
    setAnimation(state.track, animation, state.loop);
}

void KVT_Princess::queueEndAnimationChain(const PrincessState& state) {
    for (const PrincessState* successor : states_.successors(state)) {
        // For a state followed by B and C, the start of its own animation has already taken its
        // name, and the starts of B and C take theirs one by one.
        pendingStates_.push_back(successor->name);
        addAnimation(kBodyTrack, successor->animation, successor->loop, 0);
    }
}

void KVT_Princess::onTrackNotice(const TrackNotice& notice) {
    const bool starts = notice.kind == TrackNotice::Kind::Start;
    const bool ends = notice.kind == TrackNotice::Kind::End;
    const std::string_view animation = currentAnimation(notice.track);

    if (notice.track == kBodyTrack) {
        if (starts) bodyAnimationStarted();
        if (ends && animation == kBalloonFilling) setAnimation(kBalloonTrack, kBalloonFlying, false);
    } else if (notice.track == kOverlayTrack && animation != kBlinkAnimation) {
        // A blink shares this track but is no state: it must take no pending name and reach no
        // listener.
        if (starts) {
            enterPendingState();
            removeFaceAnimation();
        } else if (ends) {
            // No animation starts here, so enterState is called directly and pendingStates_ is
            // left alone.
            leaveState();
            enterState(kRestState);
            addFaceAnimation();
        }
    }
    SkeletonNode::onTrackNotice(notice);
}

void KVT_Princess::bodyAnimationStarted() {
    enterPendingState();
    clearTrack(kOverlayTrack);
    // The state alone does not decide it, since rest may be showing the unhappy animation, which
    // gets no blinks.
    if (currentState_ == kRestState && currentAnimation(kBodyTrack) == kRestAnimation) {
        addFaceAnimation();
    } else {
        removeFaceAnimation();
    }
    if (currentState_ == kBalloonState) clearTrack(kBalloonTrack);
}

void KVT_Princess::enterPendingState() {
    // An overlay empties the queue while successors still wait on the body track. What starts then is no
    // new state: she stays in hers, and the rooms hear of no change.
    if (pendingStates_.empty()) return setToSetupPose();
    leaveState();
    // The name leaves the queue first, because the start listener may send a condition that
    // refills the queue.
    const std::string next = std::move(pendingStates_.front());
    pendingStates_.pop_front();
    enterState(next);
}

// The listeners get a copy of the name, because they may send the next condition.
void KVT_Princess::leaveState() {
    if (endListener_) endListener_(getCurrentState());
}

void KVT_Princess::enterState(const std::string& state) {
    // Set before the listener runs, so a condition sent from it is looked up from the new state.
    currentState_ = state;
    setToSetupPose();
    if (startListener_) startListener_(getCurrentState());
}

void KVT_Princess::addFaceAnimation() {
    // Stopping first keeps a single blink timer running however often this is called.
    removeFaceAnimation();
    // A fraction of 0.5 gives a gap of 3.5 seconds.
    const float gap = std::lerp(kShortestBlinkGap, kLongestBlinkGap, randomFraction());
    runAction(tagged(kBlinkTimerTag, sequence(wait(gap), call([this] { blinkAndRearm(); }))));
}

void KVT_Princess::removeFaceAnimation() {
    stopActionByTag(kBlinkTimerTag);
}

void KVT_Princess::blinkAndRearm() {
    setAnimation(kOverlayTrack, kBlinkAnimation, false);
    // onTrackNotice ignores blinks, so the next one has to be armed here.
    addFaceAnimation();
}
