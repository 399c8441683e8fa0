#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// What a node shows, for tests and tools that look at a scene. Each kind of node fills in what applies.
struct NodeFacts {
    struct Skeleton {
        std::vector<std::optional<std::string>> animations;  ///< by track
        std::vector<std::pair<std::string, Rect>> slots;  ///< those with an attachment; boxes in the window
    };

    std::optional<std::string> picture;
    std::optional<std::string> text;
    std::optional<bool> enabled;
    std::optional<float> percent;
    std::optional<Skeleton> skeleton;
};

}  // namespace engine
