#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct Image;

/// A picture that can be drawn, with linear filtering. Its size is known from the start; its pixels are
/// decoded when it is first drawn and from then on live only on the GPU.
class Texture : public Object {
public:
    enum class Wrap { Clamp, Repeat };

    /// The renderer's copy of the pixels.
    struct Upload {
        virtual ~Upload() = default;

        /// Stays 0 for a damaged picture.
        unsigned id = 0;
    };

    /// A picture file. Use `textureCache()` rather than this.
    Texture(std::string name, std::string path, Size pixelSize, float pixelsPerPoint);
    /// Pixels made at run time.
    Texture(Image image, float pixelsPerPoint);
    ~Texture() override;

    /// The name that the game asked for.
    const std::string& getName() const { return name_; }
    /// In points.
    Size getContentSize() const { return pixelSize_ * (1 / pixelsPerPoint_); }
    Size getPixelSize() const { return pixelSize_; }

    /// What a texture rectangle shows beyond the picture's edges, across and upwards.
    void setWrap(Wrap across, Wrap upwards);
    bool repeatsAcross() const { return across_ == Wrap::Repeat; }
    bool repeatsUpwards() const { return upwards_ == Wrap::Repeat; }

    /// For the renderer: the pixels, once. Nothing when the file turns out to be damaged.
    std::optional<Image> takePixels();
    std::unique_ptr<Upload> upload;

private:
    std::string name_;
    std::string path_;
    std::unique_ptr<Image> image_;
    Size pixelSize_;
    float pixelsPerPoint_;
    Wrap across_ = Wrap::Clamp;
    Wrap upwards_ = Wrap::Clamp;
};

}  // namespace engine
