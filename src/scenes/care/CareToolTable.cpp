/*
 * Holds the care room's tools as one constant table, from which careToolsOfAge() cuts the four of
 * an age. The cut goes by position and not by tag, so rows must stay in groups of kToolsPerDesk,
 * in the order in which displayAgeIndexOfLevel() counts the ages. Rows share the targets defined
 * first, so changing one target affects each tool that names it. The array's size is fixed: a row
 * too many stops the build, but a missing one leaves a last element with tag 0 and null names.
 */
#include "scenes/care/CareToolTable.h"

#include "core/DisplayAge.h"

namespace {

using Target = CareTool::Target;

// The values are slot, bone, arrow offset and arrow rotation: here the arrow stands 20 above the
// bone, turned by 90. Slot and bone are separate names and need not agree.
constexpr Target kMouth1{"one_nipple_nipple", "nipple", {0, 20}, 90};
// Used by the powder, tag 101, although the slot is named after the balloon.
constexpr Target kBody1{"one_balloon_body", "bodyballoon", {0, 80}, 0};
constexpr Target kHand1{"one_balloon_handr", "one_balloon_handr", {0, 10}, 0};
// Differs from kHand1 in the slot alone: the arrows for tags 102 and 103 point to the same spot,
// but the tools are used on different slots.
constexpr Target kForearm1{"one_balloon_forearmr", "one_balloon_handr", {0, 10}, 0};
// The negative y puts this arrow 10 below its bone, unlike the other targets, whose arrows stand
// above theirs.
constexpr Target kHand3{"three_fireworks_fireworks_1", "three_ball_handl", {0, -10}, -90};
// Shared by tags 201 to 203, so the slot named after the ball also takes the car and the doll.
constexpr Target kBody3{"three_ball_body", "bodyball", {50, 100}, 0};
// Serves the whole desk of age 6; a change made for the gameboy also moves the arrow of the clown
// toy, the music box and the bear.
constexpr Target kBody6{"six_gameboy_body", "bodygameboy", {50, 100}, 0};
// Serves all four tools of age 12. Slot and bone happen to have the same name here, but both have
// to be given.
constexpr Target kBody12{"twelve_cube_body", "twelve_cube_body", {50, 100}, 0};
// Serves tags 500, 502 and 503. kHead26 and kHead29 repeat its bone, offset and rotation and
// differ in the slot, so a change to how the arrow meets the head belongs in all three.
constexpr Target kHead18{"eighteen_walkman_head", "head", {20, 20}, 90};
// For tag 501 alone, the one tool of age 18 that is not used on the head.
constexpr Target kBody18{"eighteen_walkman_body", "eighteen_walkman_body", {50, 100}, 0};
// Serves all four tools of age 22, with the arrow tilted by 20.
constexpr Target kBody22{"twentytwo_computer_body", "twentytwo_computer_body", {100, 100}, 20};
// For the camera, tag 700, alone. The negative x puts the arrow 100 to the left of the bone, where
// the other body targets have it at or to the right of theirs.
constexpr Target kBody26{"twentysix_blower_body", "twentysix_blower_body", {-100, 100}, -90};
constexpr Target kHead26{"twentysix_blower_head", "head", {20, 20}, 90};
// Shared by tags 800 and 802; the desk's other two tools, 801 and 803, go to the head.
constexpr Target kBody29{"twentynine_fan_body", "twentynine_fan_body", {60, 80}, 0};
constexpr Target kHead29{"twentynine_fan_head", "head", {20, 20}, 90};
// Serves all four tools of age 30; its arrow stands 20 further right than that of kBody22, at the
// same height and tilt.
constexpr Target kBody30{"thirty_toyb_body", "thirty_toyb_body", {120, 100}, 20};

}  // namespace

// clang-format off
const std::array<CareTool, 36> careToolTable{{
    // Age 1
    {.tag = 100, .picture = "zg_xzl_nipple.png", .place = {0.37f, 120, 0.8f}, .target = kMouth1,
     .condition = "cond_get_nipple", .state = "one_nipple"},
    {.tag = 101, .picture = "zg_tool_powder.png", .place = {0.55f, 120, 1}, .target = kBody1,
     .condition = "cond_get_powder", .state = "one_powder",
     .box = {"zg_xzl_powder_1.png", "zg_xzl_powder_2.png"}},
    {.tag = 102, .picture = "zg_xzl_bell.png", .place = {0.71f, 120, 0.8f}, .target = kHand1,
     .condition = "cond_get_bell", .state = "one_bell"},
    {.tag = 103, .picture = "zg_xzl_balloon.png", .place = {0.9f, 120, 0.8f}, .target = kForearm1,
     .condition = "cond_get_pump", .state = "one_balloom"},

    // Age 3
    {.tag = 200, .picture = "zg_xzl_fireworks.png", .place = {0.38f, 120, 0.8f}, .target = kHand3,
     .condition = "cond_get_fireworks", .state = "three_fireworks"},
    {.tag = 201, .picture = "zg_xzl_ball.png", .place = {0.56f, 120, 0.8f}, .target = kBody3,
     .condition = "cond_get_ball", .state = "three_ball"},
    {.tag = 202, .picture = "zg_xzl_car.png", .place = {0.73f, 130, 1}, .target = kBody3,
     .condition = "cond_get_car", .state = "three_car", .grip = {0.2f, 0.6f}, .returnsFromBelow = true},
    {.tag = 203, .picture = "zg_xzl_doll.png", .place = {0.9f, 120, 1}, .target = kBody3,
     .condition = "cond_get_doll", .state = "three_doll"},

    // Age 6
    {.tag = 300, .picture = "zg_xzl_toy.png", .place = {0.38f, 120, 0.8f}, .target = kBody6,
     .condition = "cond_get_clowntoy", .state = "six_clowntoy"},
    {.tag = 301, .picture = "zg_xzl_gameboy.png", .place = {0.56f, 120, 0.8f}, .target = kBody6,
     .condition = "cond_get_gameboy", .state = "six_gameboy"},
    {.tag = 302, .picture = "zg_xzl_musicbox.png", .place = {0.73f, 120, 0.8f}, .target = kBody6,
     .condition = "cond_get_musicbox", .state = "six_music"},
    {.tag = 303, .picture = "zg_xzl_bear.png", .place = {0.9f, 120, 0.8f}, .target = kBody6,
     .condition = "cond_get_bear", .state = "six_bear"},

    // Age 12
    {.tag = 400, .picture = "zg_xzl_book.png", .place = {0.38f, 110, 0.8f}, .target = kBody12,
     .condition = "cond_get_book", .state = "twelve_book"},
    {.tag = 401, .picture = "zg_xzl_drawing.png", .place = {0.56f, 110, 0.8f}, .target = kBody12,
     .condition = "cond_get_drawing", .state = "twelve_drawing"},
    {.tag = 402, .picture = "zg_xzl_guitar.png", .place = {0.75f, 110, 0.8f}, .target = kBody12,
     .condition = "cond_get_guitar", .state = "twelve_guitar"},
    {.tag = 403, .picture = "zg_xzl_cube.png", .place = {0.9f, 110, 0.8f}, .target = kBody12,
     .condition = "cond_get_cube", .state = "twelve_cube"},

    // Age 18
    {.tag = 500, .picture = "zg_xzl_sing.png", .place = {0.38f, 110, 0.8f}, .target = kHead18,
     .condition = "cond_get_microphone", .state = "eighteen_sing"},
    {.tag = 501, .picture = "zg_xzl_write.png", .place = {0.56f, 110, 0.8f}, .target = kBody18,
     .condition = "cond_write_word", .state = "eighteen_write"},
    {.tag = 502, .picture = "zg_xzl_drops.png", .place = {0.75f, 110, 0.8f}, .target = kHead18,
     .condition = "cond_get_drops", .state = "eighteen_drops"},
    {.tag = 503, .picture = "zg_xzl_walkman.png", .place = {0.9f, 110, 0.8f}, .target = kHead18,
     .condition = "cond_get_walkman", .state = "eighteen_walkman"},

    // Age 22
    {.tag = 600, .picture = "zg_xzl_perfume.png", .place = {0.38f, 120, 0.8f}, .target = kBody22,
     .condition = "cond_get_perfume", .state = "twentytwo_perfume"},
    {.tag = 601, .picture = "zg_xzl_flowers.png", .place = {0.54f, 120, 0.8f}, .target = kBody22,
     .condition = "cond_get_flowers", .state = "twentytwo_flowers"},
    {.tag = 602, .picture = "zg_tool_puff.png", .place = {0.72f, 120, 1}, .target = kBody22,
     .condition = "cond_get_puff", .state = "twentytwo_puff",
     .box = {"zg_xzl_puff_1.png", "zg_xzl_puff_2.png"}},
    {.tag = 603, .picture = "zg_xzl_computer.png", .place = {0.9f, 120, 0.8f}, .target = kBody22,
     .condition = "cond_get_computer", .state = "twentytwo_computer"},

    // Age 26
    {.tag = 700, .picture = "zg_xzl_camera.png", .place = {0.4f, 120, 0.8f}, .target = kBody26,
     .condition = "cond_get_photograph", .state = "twentysix_photograph"},
    {.tag = 701, .picture = "zg_xzl_blower.png", .place = {0.55f, 120, 0.8f}, .target = kHead26,
     .condition = "cond_get_blower", .state = "twentysix_blower"},
    {.tag = 702, .picture = "zg_xzl_lipstick.png", .place = {0.7f, 120, 1}, .target = kHead26,
     .condition = "cond_get_lipstick", .state = "twentysix_lipstick",
     .grip = {0.3f, 0.4f}, .heldByTop = true},
    {.tag = 703, .picture = "zg_xzl_eyebrow.png", .place = {0.85f, 120, 1}, .target = kHead26,
     .condition = "cond_get_eyebrow", .state = "twentysix_eyebrow", .grip = {0.3f, 0.4f}, .heldByTop = true},

    // Age 29
    {.tag = 800, .picture = "zg_xzl_education.png", .place = {0.39f, 130, 1}, .target = kBody29,
     .condition = "cond_get_education", .state = "twentynine_education"},
    {.tag = 801, .picture = "zg_xzl_fan.png", .place = {0.55f, 130, 1}, .target = kHead29,
     .condition = "cond_get_fan", .state = "twentynine_fan"},
    {.tag = 802, .picture = "zg_xzl_oliveoil.png", .place = {0.7f, 130, 1}, .target = kBody29,
     .condition = "cond_get_oliveoil", .state = "twentynine_oliveoil",
     .heldByTop = true, .returnsFromBelow = true},
    {.tag = 803, .picture = "zg_xzl_towel.png", .place = {0.9f, 130, 1}, .target = kHead29,
     .condition = "cond_get_towel", .state = "twentynine_towel", .returnsFromBelow = true},

    // Age 30
    {.tag = 900, .picture = "zg_xzl_toyb.png", .place = {0.38f, 120, 0.9f}, .target = kBody30,
     .condition = "cond_get_toyb", .state = "thirty_toyb"},
    {.tag = 901, .picture = "zg_xzl_windmill.png", .place = {0.54f, 120, 0.9f}, .target = kBody30,
     .condition = "cond_get_windmill", .state = "thirty_windmill", .heldByTop = true},
    {.tag = 902, .picture = "zg_xzl_diaper.png", .place = {0.7f, 120, 0.9f}, .target = kBody30,
     .condition = "cond_get_diaper", .state = "thirty_diaper", .returnsFromBelow = true},
    {.tag = 903, .picture = "zg_xzl_nippleb.png", .place = {0.9f, 120, 0.9f}, .target = kBody30,
     .condition = "cond_get_nippleb", .state = "thirty_nippleb", .returnsFromBelow = true},
}};
// clang-format on

std::span<const CareTool> careToolsOfAge(int displayAge) {
    // Age 12 is fourth among the ages, so its index is 3 and its tools start at row 3 * 4 = 12,
    // which is tag 400.
    const int first = displayAgeIndexOfLevel(displayAge) * kToolsPerDesk;
    // A view into the table, not a copy, so it stays valid after the call. subspan() does not
    // check its range: the index may be at most 8, which gives rows 32 to 35.
    return std::span(careToolTable).subspan(first, kToolsPerDesk);
}
