/*
 * Holds the seat for each display age and works out where a food or drink is held. The offsets
 * lead from her mouth to the centre of the picture, and a negative y puts that centre below the
 * mouth.
 */
#include "scenes/dining/DiningPlaces.h"

#include <algorithm>

#include "core/DisplayAge.h"

using namespace engine;

namespace {

constexpr DiningSeat kSeats[] = {
    {1, 1.0f, 210, "one_balloon_head"},        {3, 1.0f, 20, "three_ball_head2"},
    {6, 1.0f, -60, "six_gameboy_head"},        {12, 1.0f, -20, "twelve_cube_head"},
    {18, 1.5f, -180, "eighteen_walkman_head"}, {22, 0.95f, -230, "twentytwo_computer_head"},
    {26, 1.0f, -190, "twentysix_blower_head"}, {29, 1.0f, -140, "twentynine_fan_head"},
    {30, 0.8f, -240, "thirty_toyb_head"},
};
// An age added to kDisplayAges without a seat here stops the build.
static_assert(std::ranges::equal(kSeats, kDisplayAges, {}, &DiningSeat::displayAge));

constexpr int kJuice = 12;
constexpr int kWater = 13;

float strawLength(int displayAge) {
    if (displayAge == 18) return 0.48f;
    return displayAge == 26 || displayAge == 30 ? 0.37f : 0.28f;
}

}  // namespace

const DiningSeat& diningSeatOfAge(int displayAge) {
    return *std::ranges::find(kSeats, displayAge, &DiningSeat::displayAge);
}

Vec2 eatingOffset(float height) {
    return {0, -0.1f * height};
}

Vec2 drinkingOffset(int foodId, int displayAge, float height) {
    // At age 18 a juice 100 high is held at (-15, -48).
    if (foodId == kJuice) return {-15, -strawLength(displayAge) * height};
    if (foodId == kWater) return {};
    return {0, -0.22f * height};
}
