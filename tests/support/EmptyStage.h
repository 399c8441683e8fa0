#pragma once

#include "tests/support/PlayTest.h"

/// The launched game with an empty scene in front, for trying out one piece of a screen.
class EmptyStage : public PlayTest {
protected:
    EmptyStage() {
        open(engine::Scene::create);
        stage = engine::director().getRunningScene();
        takeEvents();
    }

    engine::Scene* stage = nullptr;
};
