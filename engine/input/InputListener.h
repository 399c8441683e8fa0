#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The finger, in design points of the window.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchMode {
    None,
    Swallow,    ///< one by one; what it claims reaches nothing below
    Share,      ///< one by one; what it claims is offered further down as well
    AllAtOnce,  ///< after all others, gets every touch that none of them swallowed
};

enum class KeyCode { Back = 6 };

/// In units of gravity; x grows as the device tips to the right.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = -1;
};

/// The input side of a node: switch a kind of input on, and override its handlers. Only nodes on stage get
/// input, whether they are visible or not.
class InputListener {
public:
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }

    /// Offered front to back, wherever the touch is. True claims the rest of the touch; the answer of an
    /// all-at-once listener does not matter.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    /// In place of the end, when the scene changes or the application goes to the background.
    virtual void onTouchCancelled(const Touch&) {}

    /// A key goes to the frontmost listener only, so one press has one effect.
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void onKeyPressed(KeyCode) {}

    /// One reading at the beginning of each step; see `Node::setAccelerometerEnabled`.
    virtual void onAcceleration(const Acceleration&) {}

protected:
    ~InputListener() = default;

private:
    TouchMode touchMode_ = TouchMode::None;
    bool keypadEnabled_ = false;
};

}  // namespace engine
