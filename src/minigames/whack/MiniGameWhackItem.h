#pragma once

#include "engine/widgets/MenuItem.h"
#include "minigames/whack/WhackType.h"

/// The picture in one hole. It is given a type, rises, waits for a tap, and sinks back or bursts; then the
/// hole is free again.
class MiniGameWhackItem : public engine::ImageMenuItem {
public:
    /// The first picture gives the item its size, which all its pictures share.
    static MiniGameWhackItem* createCardItem(std::string_view normal, std::string_view selected,
                                             std::string_view disabled, Callback callback);
    using ImageMenuItem::ImageMenuItem;

    /// Its place when it is down in the hole.
    void setInitPosition(engine::Vec2 position);

    whackType type() const { return type_; }
    bool isBusy() const { return type_ != whackType::None; }
    bool isWaiting() const { return isBusy() && state_ == State::In; }
    /// Only now does a tap count.
    bool isOut() const { return state_ == State::Out; }
    /// A protected coin that has not been tapped yet.
    bool isArmed() const { return type_ == whackType::Protected && armed_; }

    /// Takes the hole.
    void initCardPicType(whackType type);
    /// The later in the play, the sooner it sinks back.
    void goOut(engine::Vec2 offset, int secondsPlayed);
    void disarm();
    /// What a tap that counts looks like. The second outlasts the first, and frees the hole.
    void bSelectedAndFadeOut();
    void displayScore();

    bool isPair(const MiniGameWhackItem* other) const { return type_ == other->type_; }
    static float dynamicValue(float value) { return value; }

private:
    enum class State { Out, In, Moving };

    /// Puts it back into its hole, hidden and without a type.
    void initSprite();
    void goIn(engine::Vec2 offset);
    void displayBoomAction();
    void swellAndFade(float scale);
    void addPoints(engine::Node* popUp, int points) const;
    void addSeconds(engine::Node* popUp, int seconds) const;

    // It has risen; its time is over; it has sunk; its pop-up has gone.
    void goOutCallBack() { state_ = State::Out; }
    void goOutCallBackEnd(engine::Vec2 offset) { goIn(-offset); }
    void goInCallBack() { initSprite(); }
    void displayScoreEndCallBack() { initSprite(); }

    engine::Vec2 initPosition_;
    State state_ = State::In;
    whackType type_ = whackType::None;
    bool armed_ = true;
};
