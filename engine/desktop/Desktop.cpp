/*
 * Runs an application in an SDL window. `runDesktop` checks the content folder and opens the save,
 * then `runInWindow` connects window, audio and director, launches the application and hands over
 * to `FrameLoop`. Each pass of the loop handles the waiting events, then either runs the steps
 * that are due and draws once, or dozes while minimised. At the end the director stops before the
 * audio closes, and the save closes last.
 */
#include "engine/desktop/Desktop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/desktop/KeyTilt.h"
#include "engine/desktop/MessageCard.h"
#include "engine/desktop/StepPacer.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

// The longest wait while minimised, which lets `poll` run about five times a second.
constexpr int kMinimisedPollMilliseconds = 200;

// Atomic because another thread may set it while the loop reads it.
std::atomic<bool> quitRequested = false;
// Borrowed from `runInWindow`, which clears it before its window goes.
const Window* openWindow = nullptr;

// Borrows the application, the options and the window, which must outlive it.
class FrameLoop {
public:
    FrameLoop(Application& application, const DesktopOptions& options, Window& window)
        : application_(application), options_(options), window_(window) {}

    void run() {
        while (!quitRequested) {
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (minimised_) {
                doze();
            } else {
                frame();
            }
        }
    }

private:
    void frame() {
        const int steps = pacer_.advance(lap().count());
        if (steps == 0) {
            // No step ran, so the last picture still holds. The time slept is counted by the next
            // lap.
            return std::this_thread::sleep_for(
                Seconds(pacer_.secondsToNextFrame(director().getAnimationInterval())));
        }
        // With nothing owed before, a gap of 55 ms makes 3.3 steps: three run here for one
        // drawing, and 0.3 stays owed.
        for (int i = 0; i < steps && !quitRequested; ++i) step();
        director().draw(list_);
        window_.present(list_);
    }

    void step() {
        if (options_.poll) options_.poll();
        easeTilt();
        director().step();
        if (store().takeWriteFailure()) {
            showMessageBox("The game cannot be saved here. You can play on, but new progress will be lost.",
                           "Not saved");
        }
    }

    void doze() {
        if (options_.poll) options_.poll();
        store().commit();
        // Given no event to fill, SDL leaves the one that ends the wait in its queue, and the next
        // pass of `run` handles it.
        SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
        // Throws away the time spent dozing. Otherwise a wait of 200 ms would count as 12 steps,
        // and the first frame after it would run the pacer's full four.
        lap();
    }

    // Returns the time since the last call and starts a new span.
    Seconds lap() {
        const auto now = std::chrono::steady_clock::now();
        return now - std::exchange(lastLap_, now);
    }

    void easeTilt() {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        // SDL gives 1 for a held key and 0 otherwise, so the difference is -1, 0 or 1. It is read
        // in each step, not each frame, because `KeyTilt` moves by a fixed amount per call.
        director().input().setTilt(tilt_.step(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]));
    }

    void handle(const SDL_Event& event) {
        InputRouter& input = director().input();
        // Generic because button and motion events are different types that both have x and y.
        const auto point = [&](const auto& mouse) {
            return window_.toDesignPoint(mouse.x, mouse.y, windowSize());
        };
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) input.touchDown(point(event.button));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) input.touchUp(point(event.button));
                break;
            case SDL_MOUSEMOTION: input.touchMove(point(event.motion)); break;
            case SDL_KEYDOWN:
                // Holding Esc down makes SDL repeat the event; only the first one counts as a
                // press.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.pressKey(KeyCode::Back);
                break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            case SDL_QUIT: close(); break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
            case SDL_WINDOWEVENT_CLOSE: return close();
        }
    }

    void setMinimised(bool minimised) {
        // Maximising a window that was never minimised also arrives here, so only a real change
        // reaches the application.
        if (std::exchange(minimised_, minimised) == minimised) return;
        if (minimised) {
            application_.enterBackground();
            if (options_.onMinimised) options_.onMinimised();
        } else {
            application_.enterForeground();
        }
    }

    void close() const {
        // A callback takes the decision over: the loop then goes on until something calls
        // `requestQuit`.
        if (!options_.onCloseRequest) return requestQuit();
        options_.onCloseRequest();
    }

    Application& application_;
    const DesktopOptions& options_;
    Window& window_;
    DrawList list_;
    StepPacer pacer_;
    // Starts 17 ms in the past, which is 1.02 steps, so the first frame steps and draws at once
    // instead of sleeping.
    std::chrono::steady_clock::time_point lastLap_ =
        std::chrono::steady_clock::now() - std::chrono::milliseconds(17);
    KeyTilt tilt_;
    bool minimised_ = false;
};

void connectDirector(Window& window, const std::string& title) {
    const PixelSize frame = window.drawableSize();
    director().setGLView(
        GLView::create(title, {static_cast<float>(frame.width), static_cast<float>(frame.height)}));
    // Bound to the window's address, so the writer must not be used after the window is gone.
    director().setSnapshotWriter(std::bind_front(&Window::writeSnapshot, &window));

    Node* cards = Node::create();
    cards->enterStage();
    director().setHostNode(cards);
    // Captures a plain pointer, which does not keep the node alive; `runInWindow` takes the
    // presenter away at shutdown.
    setMessageBoxPresenter([cards](const std::string& text, const std::string& heading) {
        cards->addChild(make<MessageCard>(text, heading));
    });
}

// Puts the title before the reason and a full stop after it, so `reason` starts with a verb and
// has no stop of its own. The result serves as the exit code.
int refuse(const DesktopOptions& options, const std::string& reason) {
    std::fprintf(stderr, "%s %s.\n", options.title.c_str(), reason.c_str());
    return 1;
}

int runInWindow(Application& application, const DesktopOptions& options, bool saveWasDamaged) {
    const auto window = Window::open(options.title, application.surfaceAttributes());
    if (!window) return refuse(options, "needs a display with OpenGL ES 3, and found none");
    openWindow = window.get();
    audio::open();
    connectDirector(*window, options.title);

    const bool launched = application.launch();
    if (launched) {
        if (saveWasDamaged) {
            showMessageBox("The saved game could not be read. It has been put aside, and a new game begins.",
                           "A fresh start");
        }
        if (options.afterLaunch) options.afterLaunch();
        FrameLoop(application, options, *window).run();
    }

    // Reached after a failed launch too, since everything above is already connected by then.
    director().end();
    setMessageBoxPresenter(nullptr);
    audio::close();
    openWindow = nullptr;
    return launched ? 0 : refuse(options, "could not start");
}

}  // namespace

int runDesktop(Application& application, const DesktopOptions& options) {
    setVerboseLog(options.verbose);
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // not being a folder.
    if (std::error_code ignored; !std::filesystem::is_directory(options.contentDir, ignored)) {
        return refuse(options, "cannot find its pictures and sounds in " + options.contentDir.string());
    }
    files::setContentRoot(options.contentDir);
    // A writable path that was set earlier is kept.
    if (files::writablePath().empty()) files::setWritablePath(options.saveDir);

    const auto opened = store().open(options.saveDir);
    if (opened == KeyValueStore::OpenResult::InUseElsewhere) {
        return refuse(options, "is already running with the save in " + options.saveDir.string());
    }
    const int exitCode = runInWindow(application, options, opened == KeyValueStore::OpenResult::DamagedMoved);
    store().close();
    return exitCode;
}

void requestQuit() {
    quitRequested = true;
}

Rect windowBounds() {
    return openWindow ? openWindow->bounds() : Rect{};
}

}  // namespace engine
