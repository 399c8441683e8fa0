#pragma once

#include "engine/scene/Layer.h"

/// A layer on which the back key asks the Java part for its exit confirmation.
class WZKeyPadScence : public engine::Layer {
public:
    bool init() override;
    void onKeyPressed(engine::KeyCode key) override;
};
