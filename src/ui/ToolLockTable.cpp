/*
 * Reads and sets the stored flag of a lock, and finds the lock of a tag by linear search.
 */
#include "ui/ToolLockTable.h"

#include <algorithm>

#include "core/Saving.h"

bool ToolLock::isUnlocked() const {
    return engine::store().getBool(unlockKey);
}

void ToolLock::unlock() const {
    saveValue(unlockKey, true);
}

const ToolLock* findToolLock(int tag) {
    const auto row = std::ranges::find(toolLockTable, tag, &ToolLock::tag);
    return row == toolLockTable.end() ? nullptr : &*row;
}
