// SlotTable: records in numbered slots, each with a generation that a handle must match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Slot 0 is never used, so a zero handle is none. A freed slot is reused first, one generation later, so a
// handle to what was there finds nothing. `Handle` is any {index, generation} pair of uint32_t.
template <class Record, class Handle>
class SlotTable {
public:
    SlotTable() : _slots(1) {}

    Handle Add(std::unique_ptr<Record> record) {
        uint32_t index = _freeHead;
        if (index != 0) {
            _freeHead = _slots[index].nextFree;
        } else {
            index = static_cast<uint32_t>(_slots.size());
            _slots.emplace_back();
        }
        Slot& slot = _slots[index];
        slot.record = std::move(record);
        ++_live;
        return {index, slot.generation};
    }

    // Destroys the record; a handle to nothing alive is ignored.
    void Release(Handle handle) {
        if (!Find(handle)) return;
        Slot& slot = _slots[handle.index];
        // The generation moves on first, so that nothing the record's destructor does can reach it.
        ++slot.generation;
        std::unique_ptr<Record> dying = std::move(slot.record);
        slot.nextFree = _freeHead;
        _freeHead = handle.index;
        --_live;
        dying.reset();
    }

    // The record, or null for a handle to nothing alive.
    Record* Find(Handle handle) const {
        if (handle.index == 0 || handle.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[handle.index];
        return slot.generation == handle.generation ? slot.record.get() : nullptr;
    }
    bool IsAlive(Handle handle) const { return Find(handle) != nullptr; }

    // By slot alone, whatever its generation: for what stores slots rather than handles.
    Record* AtSlot(uint32_t index) const {
        return index > 0 && index < _slots.size() ? _slots[index].record.get() : nullptr;
    }
    Handle HandleAt(uint32_t index) const { return {index, _slots[index].generation}; }
    uint32_t SlotCount() const { return static_cast<uint32_t>(_slots.size()); }
    size_t LiveCount() const { return _live; }

    template <class F>
    void ForEach(F&& visit) const {
        for (const Slot& slot : _slots)
            if (slot.record) visit(*slot.record);
    }

private:
    struct Slot {
        std::unique_ptr<Record> record;
        uint32_t generation = 1;
        uint32_t nextFree = 0;
    };
    std::vector<Slot> _slots;
    uint32_t _freeHead = 0;
    size_t _live = 0;
};

}  // namespace engine
