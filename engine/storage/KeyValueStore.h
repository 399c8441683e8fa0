#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SaveFile;

/// The player's save: numbers and flags by name.
///
/// All values live in memory, so a write is read back at once and reading is cheap. They reach the disk in
/// two stages: the game asks with `flush`, and the frame loop answers with `commit` when the step is over. A
/// process that is killed therefore leaves whole steps only. A store that was never opened just forgets.
class KeyValueStore {
public:
    using Value = std::variant<int, float, bool>;

    enum class OpenResult {
        Opened,         ///< Also when nothing can be written there; see `takeWriteFailure`.
        DamagedMoved,   ///< The old save was unreadable and has been renamed; the store starts empty.
        InUseElsewhere  ///< Another process has this folder open; nothing was read or changed.
    };

    KeyValueStore();
    ~KeyValueStore();

    /// Replaces the contents by the save in `folder`, which is created if need be.
    [[nodiscard]] OpenResult open(const std::filesystem::path& folder);
    /// Saves everything, gives up the folder and leaves the store empty.
    void close();

    /// Ints and floats convert into each other. Any other mismatch reads like an absent key.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    /// The value with the type it was written as.
    std::optional<Value> get(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setBool(std::string_view key, bool value) { set(key, value); }
    void set(std::string_view key, Value value);

    /// Asks for all changes to be saved by the next `commit`.
    void flush() { flushRequested_ = true; }
    /// After a `flush`, writes the changes as one transaction, without waiting for the disk. What cannot be
    /// written is tried again after the next `flush`.
    void commit();
    /// Writes all changes and waits until the disk has them. Too slow for every frame.
    void checkpoint();

    /// True once, after writing has failed for the first time, so that the player can be told.
    bool takeWriteFailure();

private:
    struct Slot {
        Value value;
        bool unsaved = false;
    };

    void noteWriteFailure(const std::string& reason);

    std::map<std::string, Slot, std::less<>> slots_;
    std::unique_ptr<SaveFile> file_;
    bool anyUnsaved_ = false;
    bool flushRequested_ = false;
    bool writeFailed_ = false;
    bool failureTaken_ = false;
};

/// The store of this process.
KeyValueStore& store();

}  // namespace engine
