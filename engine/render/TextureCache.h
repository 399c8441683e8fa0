#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Picture files by name, so that each is decoded once.
class TextureCache {
public:
    /// Null for a missing or malformed file, which is logged once.
    Texture* load(std::string_view file);

    /// The size of a picture in points; zero when there is none.
    Size sizeOf(std::string_view file);

    /// How many pixels of the pictures loaded from now on make one point.
    void setPixelsPerPoint(float pixelsPerPoint) { pixelsPerPoint_ = pixelsPerPoint; }

    /// While the decoded size of all pictures is over the budget, drops those that nothing else holds,
    /// the longest unused first. The director calls it after each step.
    void trim();
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t decodedBytes() const { return bytes_; }

private:
    struct Entry {
        Ref<Texture> texture;
        std::uint64_t lastUse = 0;
    };

    Texture* open(std::string_view file);

    std::map<std::string, Entry, std::less<>> entries_;
    std::uint64_t uses_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_ = std::size_t{64} << 20;
    float pixelsPerPoint_ = 1;
    bool hasDropped_ = false;
};

TextureCache& textureCache();

}  // namespace engine
