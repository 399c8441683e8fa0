#pragma once

#include "engine/scene/GLView.h"

namespace engine {

/// The game's entry points. A host calls the public ones, between steps; what each flushes to the save is
/// one transaction.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view exists.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }

    bool launch();
    /// Also cancels a touch under way, and checkpoints the save.
    void enterBackground();
    void enterForeground();

protected:
    /// Sets up and runs the first scene; false ends the process.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace engine
