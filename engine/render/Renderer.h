#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

/// A rectangle of a drawing surface, in pixels from its bottom left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The largest rectangle of the shape of `content` in the middle of `surface`.
    static Viewport letterboxed(Size content, PixelSize surface);
};

/// Draws lists with OpenGL ES 3. A context must be current for all of its life, and a process has one.
class Renderer {
public:
    /// Null when the shader cannot be built.
    static std::unique_ptr<Renderer> create();
    ~Renderer();

    /// Clears the current surface to `background` and draws the list into the viewport.
    void draw(const DrawList& list, const Viewport& viewport, Rgba background);
    /// Draws the list into a new picture.
    Image drawToImage(const DrawList& list, PixelSize size, Rgba background);

    /// Returns when the GPU has done all it was given.
    void finish();

private:
    Renderer() = default;
    void uploadNewTextures(const DrawList& list);
    bool bind(Texture* texture) const;

    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};
    unsigned white_ = 0;
    int pointsToClipSpace_ = -1;
};

}  // namespace engine
