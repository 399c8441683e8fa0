#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonNode.h"
#include "scenes/princess/StateTable.h"

/// The princess. A room never picks her animations: it sends her a condition, and the state table decides.
///
/// Track 0 carries the state and its successors. Track 1 carries the blink, and overlay states, which fall
/// back to "normal" when they end. Track 2 never changes the state.
class KVT_Princess : public engine::SkeletonNode {
public:
    using StateListener = std::function<void(const std::string& state)>;

    /// Never null. She is in the state "none" and plays nothing until "cond_start_animation" arrives.
    static KVT_Princess* createWithFile(std::string_view skeletonFile, std::string_view atlasFile,
                                        float scale);
    /// `createWithFile` with the files of one of the display ages.
    static KVT_Princess* createForAge(int displayAge, float scale = 1);

    KVT_Princess(std::string_view skeletonFile, std::string_view atlasFile, float scale, StateTable states);

    /// Does nothing unless the current state lists the condition. Otherwise the listeners hear of the change
    /// before this returns; of the states that follow by themselves they hear during her later updates.
    void changeStateWithCondition(const std::string& condition);

    /// A change reports the old state's end, then the new state's start.
    void setStateStartListener(StateListener listener) { startListener_ = std::move(listener); }
    void setStateEndListener(StateListener listener) { endListener_ = std::move(listener); }

    std::string getCurrentState() const { return currentState_; }

    /// What "normal" shows at the newest level while happiness is empty.
    static std::string getUnhappyAnimationName();

private:
    void onTrackNotice(const engine::TrackNotice& notice) override;

    void play(const PrincessState& state, const std::string& animation);
    void queueEndAnimationChain(const PrincessState& state);
    void bodyAnimationStarted();
    void enterPendingState();
    void leaveState();
    void enterState(const std::string& state);

    /// Start and stop the blink timer.
    void addFaceAnimation();
    void removeFaceAnimation();
    void blinkAndRearm();

    StateListener startListener_;
    StateListener endListener_;
    std::string currentState_ = StateTable::kFirstState;
    /// States whose animations are set or queued and have not started yet.
    std::deque<std::string> pendingStates_;
    const StateTable states_;
};
