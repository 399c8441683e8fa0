#pragma once

#include <cstdint>

#include "engine/scene/Application.h"

/// The game, as the engine sees it: start-up, and the way to the background and back.
class AppDelegate : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;

protected:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    /// Offers the portal's shortcut, but not after a short absence.
    void showAddShortcutDialog() const;

    std::int64_t backgroundTime_ = 0;
    bool inBackground_ = false;
};
