/*
 * Keeps components sorted by priority and then order while allowing changes during a walk.
 * Additions made then wait in _pending and removals leave null holes, so the walk's indices stay
 * valid; Settle applies both when the outermost walk ends.
 */
#include "engine/object/callback_list.h"

#include <algorithm>

namespace engine {

void CallbackList::Add(Component* component, int priority, uint64_t order) {
    const Entry entry{component, priority, order};
    if (_walking > 0) {
        _pending.push_back(entry);
    } else {
        Insert(entry);
    }
}

void CallbackList::Insert(const Entry& entry) {
    auto at = std::upper_bound(_entries.begin(), _entries.end(), entry, [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    _entries.insert(at, entry);
}

void CallbackList::Remove(Component* component) {
    for (Entry& entry : _entries) {
        if (entry.component == component) {
            entry.component = nullptr;
            ++_holes;
        }
    }
    // A component added and removed within one walk never enters the list.
    std::erase_if(_pending, [&](const Entry& entry) { return entry.component == component; });
    if (_walking == 0) Settle();
}

void CallbackList::Settle() {
    if (_holes > 0) {
        // Holes go first, so pending entries are sorted among live ones.
        std::erase_if(_entries, [](const Entry& entry) { return entry.component == nullptr; });
        _holes = 0;
    }
    for (const Entry& entry : _pending) Insert(entry);
    _pending.clear();
}

}  // namespace engine
