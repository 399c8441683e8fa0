/*
 * Brings up SDL video with an OpenGL ES 3 window, on screen or offscreen, and shows or saves
 * frames through its renderer. Both ways of opening set hints, start the video subsystem, request
 * buffer sizes and then share one creation step. A failure is logged and gives null. A window
 * object owns one start of the video subsystem and gives it back on destruction.
 */
#include "engine/desktop/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr Rgba kLetterbox = Rgba::of({46, 24, 58});

// For failures before a Window exists; after that, its destructor quits the subsystem. The error
// is read before the quit.
std::nullptr_t fail(const char* what) {
    logLine("%s: %s", what, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

// SDL falls back on these by itself, and the game would then run where nobody can see it.
bool isInvisibleByAccident() {
    // Needs a started video subsystem, so the caller asks only after SDL_InitSubSystem has
    // succeeded. A driver named by the hint or its environment variable counts as a choice.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

PixelSize sizeToFitScreen() {
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // Whole units keep the shape exactly 9:16, with a tenth of the height left free. For 1920 by
    // 1080, min(213, 972 / 16 = 60) gives a window of 540 by 960.
    const int unit = std::max(1, std::min(screen.w / 9, screen.h * 9 / 10 / 16));
    return {9 * unit, 16 * unit};
}

// SDL uses these when it creates the window and context, so this must run before create().
void request(const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, const SurfaceAttributes& attributes) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || isInvisibleByAccident()) return fail("No display");
    request(attributes);
    auto window = create(title, sizeToFitScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) {
        SDL_SetWindowMinimumSize(window->window_, 180, 320);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
    return window;
}

std::unique_ptr<Window> Window::openOffscreen(PixelSize size) {
    // Override priority beats the environment variable, which would win over a plain hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("No video driver");
    request({});
    return create("", size, SDL_WINDOW_HIDDEN);
}

std::unique_ptr<Window> Window::create(const std::string& title, PixelSize size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

    std::unique_ptr<Window> window(new Window);
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, flags | SDL_WINDOW_OPENGL);
    // Each stage needs the one before it. A half-built window is destroyed on return, and its
    // destructor skips what was not made.
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_) window->renderer_ = Renderer::create();
    if (window->renderer_) return window;
    logLine("No OpenGL ES 3: %s", SDL_GetError());
    return nullptr;
}

Window::~Window() {
    // The renderer goes first, while its context exists; left to member destruction, it would
    // outlive the context.
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Rect Window::bounds() const {
    SDL_Rect box;
    SDL_GetWindowPosition(window_, &box.x, &box.y);
    SDL_GetWindowSize(window_, &box.w, &box.h);
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
            static_cast<float>(box.h)};
}

Vec2 Window::toDesignPoint(int x, int y, Size view) const {
    // Mouse positions are in window units, which on a dense display are not pixels.
    PixelSize units;
    SDL_GetWindowSize(window_, &units.width, &units.height);
    const Viewport shown = Viewport::letterboxed(view, units);
    // Half a unit aims at the middle, and y is flipped because design points count upwards. With a
    // 100 by 200 view in a window of 200 by 400, (0, 0) becomes (0.25, 199.75).
    return {(x + 0.5f - shown.x) * view.width / shown.width,
            (units.height - (y + 0.5f) - shown.y) * view.height / shown.height};
}

void Window::present(const DrawList& list) {
    renderer_->draw(list, Viewport::letterboxed(list.view(), drawableSize()), kLetterbox);
    SDL_GL_SwapWindow(window_);
}

bool Window::writeSnapshot(const DrawList& list, const std::string& path) {
    const PixelSize size{static_cast<int>(list.view().width), static_cast<int>(list.view().height)};
    return renderer_->drawToImage(list, size, {0, 0, 0, 0}).savePng(path);
}

}  // namespace engine
