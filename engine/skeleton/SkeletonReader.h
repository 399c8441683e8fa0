#pragma once

#include <string_view>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Reads a skeleton's JSON text (docs/skeletons.md has the format), multiplying all lengths by `scale`.
/// Throws FormatError at bad JSON, at a name or index that leads nowhere, and at any feature that it does not
/// read, since leaving one out would quietly show the wrong picture.
SkeletonData readSkeleton(std::string_view json, const Atlas& atlas, float scale);

}  // namespace engine
