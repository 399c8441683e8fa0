#pragma once

#include <string>
#include <string_view>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The log is quiet unless it is verbose; then it goes to stderr. The journal gets every line.
void setVerboseLog(bool verbose);

/// Writes one line, printf style.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);

/// Something was asked for by name and is not there: one log line and one journal event for each name.
void reportMissing(std::string_view name);

}  // namespace engine
