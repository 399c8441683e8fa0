// What the leak check needs to get along with GL drivers.
#ifdef __SANITIZE_ADDRESS__

// GL drivers keep a few allocations in their globals, which look like leaks once the driver is unloaded.
// Leaving libraries loaded needs no list of suppressions, so every real leak is still reported.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}

// GCC 12's runtime guesses the bounds of a loaded library's thread-local storage, and now and then
// guesses wrong and crashes at exit.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
