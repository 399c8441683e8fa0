/*
 * Builds a map from display age to condition names on the first request and hands out that same
 * map from then on.
 */
#include "prototypes/TestConditionNames.h"

#include "core/DisplayAge.h"
#include "scenes/care/CareToolTable.h"

namespace {

std::map<int, std::vector<std::string>> listConditions() {
    std::map<int, std::vector<std::string>> names;
    for (const int age : kDisplayAges) {
        names[age] = {"cond_get_food", "cond_get_drink", "cond_light_off", "cond_light_on"};
        for (const CareTool& tool : careToolsOfAge(age)) names[age].emplace_back(tool.condition);
    }
    // Only her baby has a sleep of its own.
    for (const char* name : {"cond_to_sleep", "cond_to_normal"}) names[kLastLevel].emplace_back(name);
    return names;
}

}  // namespace

const std::map<int, std::vector<std::string>>& testConditionNames() {
    static const auto kNames = listConditions();
    return kNames;
}
