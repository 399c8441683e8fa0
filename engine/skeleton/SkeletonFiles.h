#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// What a skeleton file and its atlas hold.
struct SkeletonFiles {
    SkeletonData data;
    std::vector<std::string> pages;  ///< Picture files, as the texture cache wants them.

    /// Reads each pair of files once for each scale; the result lasts as long as the process. A file that is
    /// missing or cannot be followed is logged and gives a skeleton without bones.
    static const SkeletonFiles& load(std::string_view skeletonFile, std::string_view atlasFile, float scale);
};

}  // namespace engine
