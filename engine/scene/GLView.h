#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// The bits that an application wants of its drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

/// The surface that the game is shown on, as the game sees it. The host makes it before the launch.
class GLView : public Object {
public:
    static constexpr Size kDefaultFrame{640, 1136};

    static GLView* create(std::string name, Size frameSize = kDefaultFrame) {
        return make<GLView>(std::move(name), frameSize);
    }
    GLView(std::string name, Size frameSize)
        : name_(std::move(name)), frame_(frameSize), design_(frameSize) {}

    const std::string& getName() const { return name_; }
    /// In pixels, at launch.
    Size getFrameSize() const { return frame_; }

    /// The size of the window in points. All of it is always shown, letterboxed where the shapes differ.
    void setDesignResolutionSize(Size size) { design_ = size; }
    Size getDesignResolutionSize() const { return design_; }

private:
    std::string name_;
    Size frame_;
    Size design_;
};

}  // namespace engine
