#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the content is read from, and where files may be written. Engine thread only.
namespace engine::files {

/// Sets the folder that holds the content, and forgets all search paths.
void setContentRoot(std::filesystem::path folder);
const std::filesystem::path& contentRoot();

/// Appends a folder, relative to the content root, to those that are searched before the root itself.
void addSearchPath(std::string_view folder);

/// The full path of a content file. Answers are remembered, "not there" included, until the search paths
/// change. An absolute name is taken as it is and looked at anew each time.
std::optional<std::filesystem::path> find(std::string_view name);

/// Like `find`, for a file that ought to exist: its absence is reported, once for each name.
std::optional<std::filesystem::path> require(std::string_view name);

/// The bytes of a file that ought to exist.
std::optional<std::string> read(std::string_view name);

/// The folder for screenshots and the like. Changing it does not move the key-value store.
const std::filesystem::path& writablePath();
void setWritablePath(std::filesystem::path folder);

/// `$XDG_DATA_HOME/<application>`, or `~/.local/share/<application>`. The folder is not created.
std::filesystem::path defaultSaveFolder(std::string_view application);

}  // namespace engine::files
