#pragma once

#include <map>
#include <string>
#include <vector>

/// The conditions that the rooms send the princess, by display age: food, drink and the light, then the age's
/// four tools.
const std::map<int, std::vector<std::string>>& testConditionNames();
