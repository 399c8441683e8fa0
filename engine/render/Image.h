#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory: RGBA bytes with premultiplied alpha, top row first.
struct Image {
    PixelSize size;
    std::vector<std::uint8_t> pixels;

    /// The size of a PNG or JPEG file from its header alone; nothing when it is neither.
    static std::optional<PixelSize> peekSize(const std::filesystem::path& file);
    /// Nothing when the file cannot be decoded. Safe on any thread.
    static std::optional<Image> load(const std::filesystem::path& file);
    /// Copies a surface with straight alpha, and frees it. Nothing for null.
    static std::optional<Image> adopt(SDL_Surface* adopted);

    bool savePng(const std::filesystem::path& file) const;
};

}  // namespace engine
