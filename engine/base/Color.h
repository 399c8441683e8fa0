#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A colour or a tint; as a tint, white changes nothing.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// A colour with opacity, not premultiplied; each channel runs from 0 to 1.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Rgba of(Color color, std::uint8_t opacity = 255) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, opacity / 255.0f};
    }

    constexpr Rgba operator*(const Rgba& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Rgba&) const = default;
};

inline Rgba lerp(const Rgba& from, const Rgba& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace engine
