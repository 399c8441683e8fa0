#pragma once

#include <memory>
#include <vector>

namespace engine {

/// A list that may be changed while it is being walked. Entries keep their order and their address; one
/// added during a walk is not visited by it, one removed is skipped and destroyed after the walk.
template <class Entry>
class Roster {
public:
    void add(Entry entry) { slots_.push_back(std::make_unique<Slot>(Slot{std::move(entry)})); }

    template <class Predicate>
    Entry* find(Predicate matches) {
        for (auto& slot : slots_) {
            if (slot->live && matches(slot->entry)) return &slot->entry;
        }
        return nullptr;
    }

    template <class Predicate>
    void removeIf(Predicate matches) {
        for (auto& slot : slots_) {
            if (slot->live && matches(slot->entry)) {
                slot->live = false;
                hasDead_ = true;
            }
        }
        sweep();
    }

    void remove(const Entry& entry) {
        removeIf([&](const Entry& other) { return &other == &entry; });
    }

    template <class Visitor>
    void walk(Visitor visit) {
        ++walkers_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (slots_[i]->live) visit(slots_[i]->entry);
        }
        --walkers_;
        sweep();
    }

private:
    struct Slot {
        Entry entry;
        bool live = true;
    };

    void sweep() {
        if (walkers_ > 0 || !hasDead_) return;
        hasDead_ = false;
        std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    int walkers_ = 0;
    bool hasDead_ = false;
};

}  // namespace engine
