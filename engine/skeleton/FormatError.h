#pragma once

#include <stdexcept>

namespace engine {

/// Thrown by the atlas and skeleton readers at text they cannot follow. It never leaves the folder: the
/// loader turns it into a log line and an empty skeleton.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
