#pragma once

#include <cstddef>
#include <optional>

/// How often this thread has called `operator new`. Nothing under AddressSanitizer, which needs that operator
/// for itself.
std::optional<std::size_t> allocationCount();
