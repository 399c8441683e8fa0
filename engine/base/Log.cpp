/*
 * Formats printf-style lines and sends them to stderr, when verbose, and to the journal. A line
 * that neither would take is not even formatted. Names reported missing are remembered for the
 * rest of the process.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

#include "engine/base/Immortal.h"
#include "engine/base/Journal.h"

namespace engine {
namespace {

struct LogState {
    bool verbose = false;
    std::set<std::string, std::less<>> missing;
};

std::string formatList(const char* pattern, std::va_list args) {
    // The measuring pass uses up `args`, so the writing pass needs its own copy.
    std::va_list again;
    va_copy(again, args);
    // vsnprintf returns a negative number on an error, which becomes an empty string here.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, args)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list args;
    va_start(args, pattern);
    std::string text = formatList(pattern, args);
    va_end(args);
    return text;
}

void setVerboseLog(bool verbose) {
    immortal<LogState>().verbose = verbose;
}

void logLine(const char* pattern, ...) {
    const bool verbose = immortal<LogState>().verbose;
    if (!verbose && !journal::hasListener()) return;

    std::va_list args;
    va_start(args, pattern);
    const std::string line = formatList(pattern, args);
    va_end(args);
    if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
    journal::record(journal::Kind::Log, line);
}

void reportMissing(std::string_view name) {
    auto& missing = immortal<LogState>().missing;
    if (missing.contains(name)) return;
    // The set's copy ends in a null character, which a string_view need not.
    logLine("Missing: %s", missing.emplace(name).first->c_str());
    journal::record(journal::Kind::Missing, name);
}

}  // namespace engine
