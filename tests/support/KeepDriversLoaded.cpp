#ifdef __SANITIZE_ADDRESS__

// GL drivers keep a few allocations in their globals, which look like leaks once the driver is unloaded.
// Leaving libraries loaded needs no list of suppressions, so every real leak is still reported.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}

#endif
