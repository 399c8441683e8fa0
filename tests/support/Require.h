#pragma once

#include <stdexcept>
#include <string>

/// For helpers and bots, which cannot end a test with `ASSERT_TRUE`.
inline void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}
