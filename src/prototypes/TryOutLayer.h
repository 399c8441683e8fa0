#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "kit/Stagecraft.h"

/// Base of the try-out scenes, which no screen of the game opens: `scripts/play --scene NAME` does.
class TryOutLayer : public engine::Layer {
public:
    /// Ends the application.
    void menuCloseCallback(engine::Node* sender);

protected:
    /// The close button and the title.
    void addFrame();

    /// A skeleton that stands in the middle, near the bottom.
    engine::SkeletonNode* addSkeleton(std::string_view skeletonFile, std::string_view atlasFile);
    /// The same, and it logs all that happens on its tracks.
    engine::SkeletonNode* addLoggingSkeleton(std::string_view skeletonFile, std::string_view atlasFile);

    /// Once a layer has switched touch on, it accepts every touch.
    bool onTouchBegan(const engine::Touch&) override { return true; }
};

/// Gives a try-out layer its two factories.
template <class Self, class Base = TryOutLayer>
class TryOut : public Base {
public:
    static Self* create() { return engine::makeAndInit<Self>(); }

    static engine::Scene* createScene() { return sceneHolding(create()); }
};
