/*
 * Counts this thread's calls of the global operator new by replacing it with one built on malloc;
 * under AddressSanitizer it replaces nothing and has no count.
 */
#include "tools/bench/AllocationCount.h"

#include <cstdlib>
#include <new>

#ifdef __SANITIZE_ADDRESS__

std::optional<std::size_t> allocationCount() {
    return std::nullopt;
}

#else

namespace {
thread_local std::size_t count = 0;
}  // namespace

std::optional<std::size_t> allocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
