/*
 * Holds the save in a map of slots and passes changed ones to a `SaveFile`. `open` locks the
 * folder and loads its rows, `set` marks a slot as unsaved, and `commit` writes the marked slots
 * once `flush` has asked for it. `checkpoint` runs both and then has the file push its log to
 * disk; `close` goes through it before emptying everything.
 */
#include "engine/storage/KeyValueStore.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Narrow.h"
#include "engine/storage/SaveFile.h"

namespace engine {
namespace {

using Value = KeyValueStore::Value;

// Floats go by their bits: 0 and -0 differ, and not-a-number equals itself.
bool identical(Value a, Value b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    // Values of different types are unequal, so replacing the int 1 by the float 1 counts as a
    // change.
    return x && y ? std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y) : a == b;
}

std::optional<double> numberIn(const std::optional<Value>& value) {
    if (!value || std::holds_alternative<bool>(*value)) return std::nullopt;
    return std::visit([](auto number) { return static_cast<double>(number); }, *value);
}

}  // namespace

KeyValueStore::KeyValueStore() = default;
// Defined here because `unique_ptr` needs the complete `SaveFile` to delete it, and the header
// merely declares that class.
KeyValueStore::~KeyValueStore() = default;

KeyValueStore::OpenResult KeyValueStore::open(const std::filesystem::path& folder) {
    // The previous save is written and its folder released first. If the new folder is in use, the
    // store therefore stays empty and without a file.
    close();
    auto file = std::make_unique<SaveFile>(folder);
    if (!file->lock()) return OpenResult::InUseElsewhere;

    SaveFile::Contents contents = file->load();
    for (auto& [key, value] : contents.rows) slots_.emplace(std::move(key), Slot{value});
    file_ = std::move(file);
    // Reported at once, so `takeWriteFailure` can tell the player before the first commit.
    if (!file_->isWritable()) noteWriteFailure(file_->lastError());
    return contents.wasDamaged ? OpenResult::DamagedMoved : OpenResult::Opened;
}

void KeyValueStore::close() {
    checkpoint();
    file_.reset();
    slots_.clear();
    anyUnsaved_ = writeFailed_ = failureTaken_ = false;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const auto number = numberIn(get(key));
    return number ? narrowToInt(*number) : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const auto number = numberIn(get(key));
    return number ? static_cast<float>(*number) : fallback;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    const auto value = get(key);
    return value && std::holds_alternative<bool>(*value) ? std::get<bool>(*value) : fallback;
}

std::optional<Value> KeyValueStore::get(std::string_view key) const {
    const auto found = slots_.find(key);
    if (found == slots_.end()) return std::nullopt;
    return found->second.value;
}

void KeyValueStore::set(std::string_view key, Value value) {
    auto found = slots_.find(key);
    if (found == slots_.end()) {
        found = slots_.emplace(key, Slot{}).first;
    } else if (identical(found->second.value, value)) {
        // An equal value leaves the `unsaved` mark as it is: a pending change stays pending, and a
        // saved one causes no new write.
        return;
    }
    found->second = {value, true};
    anyUnsaved_ = true;
}

void KeyValueStore::commit() {
    // The request is used up even if nothing can be written, so a failed commit is not repeated
    // every frame.
    if (!std::exchange(flushRequested_, false) || !anyUnsaved_ || !file_) return;

    file_->begin();
    for (const auto& [key, slot] : slots_) {
        if (slot.unsaved) file_->put(key, slot.value);
    }
    // Leaving before the marks are cleared keeps every change for the next attempt.
    if (!file_->end()) return noteWriteFailure(file_->lastError());

    for (auto& [key, slot] : slots_) slot.unsaved = false;
    anyUnsaved_ = false;
}

void KeyValueStore::checkpoint() {
    flush();
    commit();
    if (file_ && !file_->checkpoint()) noteWriteFailure(file_->lastError());
}

bool KeyValueStore::takeWriteFailure() {
    // The second flag is set only after a failure, so asking early does not use up the one true
    // answer.
    return writeFailed_ && !std::exchange(failureTaken_, true);
}

void KeyValueStore::noteWriteFailure(const std::string& reason) {
    if (!std::exchange(writeFailed_, true)) logLine("The save cannot be written: %s", reason.c_str());
}

KeyValueStore& store() {
    return immortal<KeyValueStore>();
}

}  // namespace engine
