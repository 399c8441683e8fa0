#pragma once

#include "engine/widgets/Label.h"
#include "prototypes/TryOutLayer.h"

/// Tries a bitmap-font label that changes its text and colour every frame, and logs the accelerometer.
class LabelTest : public TryOut<LabelTest> {
public:
    bool init() override;
    void update(float seconds) override;
    void onAcceleration(const engine::Acceleration& reading) override;

private:
    engine::Ref<engine::Label> digits_;
};
