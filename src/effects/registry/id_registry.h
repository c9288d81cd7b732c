// IDRegistry: components reached by a string ID, where the first living holder of an ID keeps it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ref/ref.h"

// An entry whose holder is gone counts as free. Removing an ID removes whoever holds it: a refused
// duplicate that is disabled takes the first holder's entry with it, which scenes rely on.
template <class T>
class IDRegistry {
public:
    enum class AddResult { Added, AlreadyHeld, Taken };

    // Taken leaves the registry as it was: another living holder has the ID.
    AddResult Add(const std::string& id, T* holder) {
        engine::Ref<T>& entry = _entries[id];
        if (T* current = entry.Get()) return current == holder ? AddResult::AlreadyHeld : AddResult::Taken;
        entry = holder;
        return AddResult::Added;
    }
    void Remove(std::string_view id) {
        if (const auto found = _entries.find(id); found != _entries.end()) _entries.erase(found);
    }
    // Null when no living holder has the ID.
    T* Find(std::string_view id) const {
        const auto found = _entries.find(id);
        return found != _entries.end() ? found->second.Get() : nullptr;
    }

private:
    std::map<std::string, engine::Ref<T>, std::less<>> _entries;
};
