/*
 * Wraps the game's launch, background and foreground hooks so that the store is written straight
 * after each returns.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

bool Application::launch() {
    const bool launched = didFinishLaunching();
    // Runs after a failed launch as well.
    store().commit();
    return launched;
}

void Application::enterBackground() {
    director().input().cancelTouch();
    didEnterBackground();
    store().checkpoint();
}

void Application::enterForeground() {
    willEnterForeground();
    store().commit();
}

}  // namespace engine
