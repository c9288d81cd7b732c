#include "engine/ref/ref.h"

namespace engine {

namespace detail {
void ThrowEmptyReference() {
    throw EmptyReference("a reference was used after its object was destroyed, or empty");
}
}  // namespace detail

ObjectTable::ObjectTable() : _slots(1) {}

ObjectId ObjectTable::Add(std::unique_ptr<Object> object) {
    uint32_t index = _freeHead;
    if (index != 0) {
        _freeHead = _slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.object = std::move(object);
    ++_live;
    return {index, slot.generation};
}

void ObjectTable::Release(ObjectId id) {
    if (id.index == 0 || id.index >= _slots.size()) return;
    Slot& slot = _slots[id.index];
    if (slot.generation != id.generation || !slot.object) return;
    // Bump the generation first, so that nothing the destructor does can reach a half-dead object.
    ++slot.generation;
    std::unique_ptr<Object> dying = std::move(slot.object);
    slot.nextFree = _freeHead;
    _freeHead = id.index;
    --_live;
    dying.reset();
}

}  // namespace engine
