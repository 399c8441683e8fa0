#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

/// Writes a value to the key-value store and flushes it.
inline void saveValue(std::string_view key, engine::KeyValueStore::Value value) {
    engine::store().set(key, value);
    engine::store().flush();
}

/// A sum that stops at the ends of int. A stored number may be anything.
constexpr int saturatingSum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}
