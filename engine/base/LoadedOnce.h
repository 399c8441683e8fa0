#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Immortal.h"

namespace engine {

/// What `load` made of the file when it was first asked for. The result lasts as long as the process, a
/// failure's too, so that a bad file is read and reported only once.
template <auto load>
const auto& loadedOnce(std::string_view file) {
    struct Results : std::map<std::string, decltype(load(std::string())), std::less<>> {};
    auto& results = immortal<Results>();
    auto found = results.find(file);
    if (found == results.end()) found = results.emplace(file, load(std::string(file))).first;
    return found->second;
}

}  // namespace engine
