#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

/// How she sits at the table at one display age.
struct DiningSeat {
    int displayAge;
    float scale;
    float y;
    /// The slot of her skeleton that a food has to reach.
    std::string_view headSlot;
};

/// `displayAge` must be one of `kDisplayAges`.
const DiningSeat& diningSeatOfAge(int displayAge);

/// Where the centre of a food or a drink of this height is held, measured from her mouth.
engine::Vec2 eatingOffset(float height);
engine::Vec2 drinkingOffset(int foodId, int displayAge, float height);
