/*
 * Holds a picture's source, either a path or ready pixels, until the renderer takes it.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"

namespace engine {

Texture::Texture(std::string name, std::string path, Size pixelSize, float pixelsPerPoint)
    : name_(std::move(name)),
      path_(std::move(path)),
      pixelSize_(pixelSize),
      pixelsPerPoint_(pixelsPerPoint) {}

Texture::Texture(Image image, float pixelsPerPoint)
    : image_(std::make_unique<Image>(std::move(image))),
      pixelSize_{static_cast<float>(image_->size.width), static_cast<float>(image_->size.height)},
      pixelsPerPoint_(pixelsPerPoint) {}

// Defined here because deleting image_ needs the complete Image type.
Texture::~Texture() = default;

void Texture::setWrap(Wrap across, Wrap upwards) {
    across_ = across;
    upwards_ = upwards;
}

std::optional<Image> Texture::takePixels() {
    // Moving empties image_, so run-time pixels can be taken once. File textures have none and
    // decode here, possibly on a worker thread.
    if (const auto image = std::move(image_)) return std::move(*image);
    return Image::load(path_);
}

}  // namespace engine
