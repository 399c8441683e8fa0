#include "prototypes/TestConditionNames.h"

namespace {

std::vector<std::string> sharedAnd(std::initializer_list<std::string> own) {
    std::vector<std::string> names{"cond_get_food", "cond_get_drink", "cond_light_off", "cond_light_on"};
    names.insert(names.end(), own);
    return names;
}

}  // namespace

const std::map<int, std::vector<std::string>>& testConditionNames() {
    static const std::map<int, std::vector<std::string>> kNames{
        {1, sharedAnd({"cond_get_nipple", "cond_get_powder", "cond_get_bell", "cond_get_pump"})},
        {3, sharedAnd({"cond_get_fireworks", "cond_get_ball", "cond_get_car", "cond_get_doll"})},
        {6, sharedAnd({"cond_get_clowntoy", "cond_get_gameboy", "cond_get_musicbox", "cond_get_bear"})},
        {12, sharedAnd({"cond_get_book", "cond_get_drawing", "cond_get_guitar", "cond_get_cube"})},
        {18, sharedAnd({"cond_get_microphone", "cond_write_word", "cond_get_drops", "cond_get_walkman"})},
        {22, sharedAnd({"cond_get_perfume", "cond_get_flowers", "cond_get_puff", "cond_get_computer"})},
        {26, sharedAnd({"cond_get_photograph", "cond_get_blower", "cond_get_lipstick", "cond_get_eyebrow"})},
        {29, sharedAnd({"cond_get_education", "cond_get_fan", "cond_get_oliveoil", "cond_get_towel"})},
        {30, sharedAnd({"cond_get_toyb", "cond_get_windmill", "cond_get_diaper", "cond_get_nippleb",
                        "cond_to_sleep", "cond_to_normal"})},
    };
    return kNames;
}
