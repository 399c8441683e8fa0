/*
 * Resolves content names to paths and reads files, with all its state in the one `Places` object.
 * `find` asks `search` about a relative name once and keeps the answer; `require` and `read` build
 * on it and report what is missing. Changing the root or the search paths drops the kept answers.
 */
#include "engine/storage/Files.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Places {
    fs::path contentRoot;
    fs::path writable;
    std::vector<fs::path> searchPaths;
    // An entry without a path means "looked for and not there". The transparent `std::less<>` lets
    // a `string_view` be looked up without building a string.
    std::map<std::string, std::optional<fs::path>, std::less<>> answers;
};

Places& places() {
    return immortal<Places>();
}

std::optional<fs::path> ifFile(const fs::path& path) {
    std::error_code ignored;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // absent.
    return fs::is_regular_file(path, ignored) ? std::optional(path) : std::nullopt;
}

// Folders are tried in the order they were added and the first hit wins.
std::optional<fs::path> search(std::string_view name) {
    for (const fs::path& folder : places().searchPaths) {
        if (auto path = ifFile(contentRoot() / folder / name)) return path;
    }
    return ifFile(contentRoot() / name);
}

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

void setContentRoot(fs::path folder) {
    places().contentRoot = std::move(folder);
    places().searchPaths.clear();
    places().answers.clear();
}

const fs::path& contentRoot() {
    return places().contentRoot;
}

void addSearchPath(std::string_view folder) {
    places().searchPaths.emplace_back(folder);
    // The new folder comes before the root, so it can change found answers as well as missing
    // ones.
    places().answers.clear();
}

std::optional<fs::path> find(std::string_view name) {
    if (name.starts_with('/')) return ifFile(name);
    auto& answers = places().answers;
    auto answer = answers.find(name);
    if (answer == answers.end()) answer = answers.emplace(name, search(name)).first;
    return answer->second;
}

std::optional<fs::path> require(std::string_view name) {
    auto path = find(name);
    if (!path) reportMissing(name);
    return path;
}

std::optional<std::string> read(std::string_view name) {
    // An absent file becomes an empty path, which fails to open, so absent and unreadable files
    // share one report.
    std::ifstream file(find(name).value_or(fs::path()), std::ios::binary);
    if (!file) {
        reportMissing(name);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

const fs::path& writablePath() {
    return places().writable;
}

void setWritablePath(fs::path folder) {
    places().writable = std::move(folder);
}

fs::path defaultSaveFolder(std::string_view application) {
    // The XDG convention has an empty or relative value ignored.
    const fs::path dataHome = pathFromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : pathFromEnvironment("HOME") / ".local/share") / application;
}

}  // namespace engine::files
