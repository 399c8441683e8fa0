#pragma once

#include <array>

/// What pops out of a hole.
enum class whackType { Coin, Double, Protected, Time, Bomb, None = 255 };

struct WhackKind {
    const char* picName;
    /// What a tap earns and sounds like; for a protected coin, the second tap.
    int points;
    int seconds;
    const char* sound;
};

inline constexpr std::array<WhackKind, 5> kWhackKinds{{
    {"coins1.png", 40, 0, "WhackBoo_normal.mp3"},
    {"coinsx2.png", 200, 0, "WhackBoo_coin.mp3"},
    {"coins2.png", 100, 0, "WhackBoo_normal.mp3"},
    {"time.png", 5, 5, "WhackBoo_time.mp3"},
    {"bomb.png", -5, -5, "WhackBoo_boom.mp3"},
}};

constexpr const WhackKind& kindOf(whackType type) {
    return kWhackKinds.at(static_cast<std::size_t>(type));
}
