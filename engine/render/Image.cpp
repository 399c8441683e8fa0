/*
 * Reads image files into tightly packed, premultiplied RGBA and writes them back as PNG. The size
 * alone can be had by parsing the first bytes of a PNG or JPEG, without decoding. Loading decodes
 * to an SDL surface, which adopt() takes over, converts and premultiplies; saving undoes the
 * premultiplication on a copy.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine {
namespace {

constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Past the end each byte reads as 0xff, and the stream's fail state tells the caller. Bytes 01 02
// give 258.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | (in.get() & 0xff);
    return value;
}

PixelSize pngSize(std::istream& in) {
    // Skips the 8-byte signature and the length and type of the first chunk, which starts with
    // width and height.
    in.seekg(16);
    const auto width = static_cast<int>(readBigEndian(in, 4));
    return {width, static_cast<int>(readBigEndian(in, 4))};
}

PixelSize jpegSize(std::istream& in) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    while (in) {
        const std::uint32_t marker = readBigEndian(in, 2);
        const std::uint32_t length = readBigEndian(in, 2);
        // The length includes its own two bytes, so 16 means 14 more to skip. Less than 2 would
        // wrap around in the subtraction below.
        if (length < 2) break;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // Skips the sample precision; height comes before width here.
            in.ignore(1);
            const auto height = static_cast<int>(readBigEndian(in, 2));
            return {static_cast<int>(readBigEndian(in, 2)), height};
        }
        in.ignore(length - 2);
    }
    return {};
}

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

void unpremultiply(std::vector<std::uint8_t>& pixels) {
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Rounds down, so that 100 at alpha 128 returns as 199. The limit catches colours
            // larger than their alpha, which additive drawing can leave.
            pixel[channel] = std::min(255u, pixel[channel] * 255 / alpha);
        }
    }
}

}  // namespace

std::optional<PixelSize> Image::peekSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::uint32_t magic = readBigEndian(in, 2);
    const PixelSize size = magic == 0x8950 ? pngSize(in) : magic == 0xffd8 ? jpegSize(in) : PixelSize{};
    const auto isSound = [](int side) { return side > 0 && side <= kMaxSide; };
    // Also refuses short files and sides too large for an int, which turn negative.
    if (!in || !isSound(size.width) || !isSound(size.height)) return std::nullopt;
    return size;
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    // A local static is initialised once, and other threads wait for it.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return adopt(IMG_Load(file.c_str()));
}

std::optional<Image> Image::adopt(SDL_Surface* adopted) {
    // Owns the surface from here on, so every return frees it.
    Surface surface(adopted, SDL_FreeSurface);
    // Only a whole surface can be converted from a palette or a colour key.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image{{surface->w, surface->h},
                std::vector<std::uint8_t>(std::size_t{4} * surface->w * surface->h)};
    // Rows may be padded in the surface; the copy has exactly 4 * w bytes per row.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * surface->w);
    if (surface->format->Amask) premultiply(image.pixels);
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    // PNG stores straight alpha. The surface borrows this buffer, so the buffer has to outlive it.
    std::vector<std::uint8_t> straight = pixels;
    unpremultiply(straight);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.width, size.height, 32,
                                                             4 * size.width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
