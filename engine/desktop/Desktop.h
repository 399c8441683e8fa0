#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

namespace engine {

struct DesktopOptions {
    std::string title;
    std::filesystem::path contentDir;
    /// Also the first writable path.
    std::filesystem::path saveDir;
    bool verbose = false;

    /// Runs before each step, and a few times a second while the window is minimised.
    std::function<void()> poll;
    /// The player closes the window. Without this callback the loop just ends.
    std::function<void()> onCloseRequest;
    /// Runs once, after the application's launch and before the first step.
    std::function<void()> afterLaunch;
    /// The window has been minimised, and the application told.
    std::function<void()> onMinimised;
};

/// Opens the save, the sound and a window, and runs the application on the calling thread until it quits.
/// Returns the exit code; when it cannot start it says why in one sentence on stderr.
///
/// The mouse or a touch screen is the finger, Esc the back key, and the left and right arrows tilt.
/// Minimising is going to the background.
int runDesktop(Application& application, const DesktopOptions& options);

/// Ends the loop after the current step. Safe on any thread.
void requestQuit();

/// Where the window is on the screen, from the top left corner; empty when there is none.
Rect windowBounds();

}  // namespace engine
