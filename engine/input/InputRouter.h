#pragma once

#include <vector>

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Director;

/// Takes one finger, the keys and the tilt from the host to the nodes that listen. Input is dropped while
/// the animation is stopped or a scene change is waiting.
class InputRouter {
public:
    explicit InputRouter(const Director& director) : director_(director) {}

    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void cancelTouch();

    void pressKey(KeyCode key);

    /// The accelerometer's x from now on.
    void setTilt(double x) { tilt_.x = x; }
    /// For the director, once a step.
    void deliverTilt();

private:
    bool isOpen() const;
    void advanceTo(Vec2 location);

    const Director& director_;
    Touch touch_;
    std::vector<Ref<Node>> owners_;
    Acceleration tilt_;
};

}  // namespace engine
