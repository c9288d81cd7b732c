// Ref<T>: the only way to hold an object, component or asset across calls.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/ref/object.h"
#include "engine/ref/slot_table.h"

namespace engine {

// Using an empty or dangling Ref throws this; the engine catches it at the callback boundary.
class EmptyReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The world's table of live objects: a slot per object with a generation, checked on every use.
// The world's table of live objects: a slot per object with a generation, checked on every use.
class ObjectTable : public SlotTable<Object, ObjectId> {
public:
    // The listener records alive in events made while this table's world was current, for leak checks.
    // Shared, since a record may outlive its world.
    const std::shared_ptr<size_t>& ListenerRecords() const { return _listenerRecords; }

private:
    std::shared_ptr<size_t> _listenerRecords = std::make_shared<size_t>(0);
};

namespace detail {
inline ObjectTable* g_objects = nullptr;  // the current world's table
[[noreturn]] void ThrowEmptyReference();
}  // namespace detail

inline Object* FindObject(ObjectId id) { return detail::g_objects ? detail::g_objects->Find(id) : nullptr; }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                       // NOLINT(google-explicit-constructor)
    Ref(T* object) : _id(object ? object->Id() : ObjectId{}) {}  // NOLINT(google-explicit-constructor)
    Ref(T& object) : _id(object.Id()) {}                         // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _id(other.Id()) {}  // NOLINT(google-explicit-constructor)

    // The object, or null once it is gone.
    T* Get() const { return static_cast<T*>(FindObject(_id)); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return FindObject(_id) != nullptr; }

    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    // A destroyed target compares equal to none.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) detail::ThrowEmptyReference();
        return *object;
    }
    ObjectId _id;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<uint64_t>()((uint64_t(ref.Id().index) << 32) | ref.Id().generation);
    }
};
