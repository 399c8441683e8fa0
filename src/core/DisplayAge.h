#pragma once

#include <algorithm>
#include <array>

inline constexpr int kLastLevel = 30;

/// The ages at which the princess is drawn.
inline constexpr std::array kDisplayAges{1, 3, 6, 12, 18, 22, 26, 29, 30};

/// The largest display age not above the level; 1 for a level that does not exist.
constexpr int displayAgeOfLevel(int level) {
    int found = kDisplayAges.front();
    for (const int age : kDisplayAges) {
        if (age <= level && level <= kLastLevel) found = age;
    }
    return found;
}

/// The place of that age in `kDisplayAges`, from 0.
constexpr int displayAgeIndexOfLevel(int level) {
    return static_cast<int>(std::ranges::find(kDisplayAges, displayAgeOfLevel(level)) - kDisplayAges.begin());
}
