#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/GLView.h"

struct SDL_Window;

namespace engine {

/// A window with a GL ES 3 context and the renderer that draws into it. A process has one at a time.
class Window {
public:
    /// A resizable 9:16 window that fits the screen. Null, with a log line, when there is no display or no
    /// usable GL.
    static std::unique_ptr<Window> open(const std::string& title, const SurfaceAttributes& attributes);
    /// A surface that needs no display.
    static std::unique_ptr<Window> openOffscreen(PixelSize size);
    ~Window();

    Renderer& renderer() { return *renderer_; }
    PixelSize drawableSize() const;
    /// On the screen, from its top left corner.
    Rect bounds() const;
    /// Turns a mouse position into a point of a letterboxed view.
    Vec2 toDesignPoint(int x, int y, Size view) const;

    /// Draws the frame, letterboxed, and shows it.
    void present(const DrawList& list);
    /// Draws the list into a PNG of its view's size, on a transparent ground.
    bool writeSnapshot(const DrawList& list, const std::string& path);

private:
    Window() = default;
    static std::unique_ptr<Window> create(const std::string& title, PixelSize size, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
