// Poly<Base>: a described record of any kind derived from Base, held by value (lists of conditions, say).
//
//   _conditions:
//     - {type: ExecutionChanceSerializableCondition, Chance: 0.3}
//
// Kinds derive from Base in a single line of inheritance; copies are deep.
#pragma once

#include <memory>

#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace engine {

// Owns one instance through an untyped pointer plus the TypeInfo of its concrete kind, which
// creates, copies and destroys it. `_type` means something only while `_value` is set.
template <class Base>
class Poly {
public:
    Poly() = default;
    Poly(const Poly& other) { *this = other; }
    // Makes a new instance of the source's kind and copies its fields. The CopyContext is empty,
    // so references keep their targets; to make them follow a copied tree, use Serializer::Copy
    // with the tree's context.
    Poly& operator=(const Poly& other) {
        if (this == &other) return *this;
        Reset();
        if (other._value) {
            CopyContext context;
            Adopt(*other._type, other._type->CreateRaw());
            _type->CopyFields(_value, other._value, context);
        }
        return *this;
    }
    // The source gives up its pointer but keeps its `_type`, so test for emptiness with the bool
    // operator and not with Kind().
    Poly(Poly&& other) noexcept : _value(std::exchange(other._value, nullptr)), _type(other._type) {}
    Poly& operator=(Poly&& other) noexcept {
        if (this != &other) {
            Reset();
            _value = std::exchange(other._value, nullptr);
            _type = other._type;
        }
        return *this;
    }
    ~Poly() { Reset(); }

    template <class T, class... A>
    T& Emplace(A&&... arguments) {
        // The old value goes first, so the arguments must not refer into it. If the constructor
        // throws, the Poly is left empty.
        Reset();
        T* made = new T(std::forward<A>(arguments)...);
        _value = made;
        _type = &TypeOf<T>();
        return *made;
    }
    // Takes a new instance of `type` (from TypeInfo::CreateRaw).
    void Adopt(const TypeInfo& type, void* instance) {
        // Ownership passes to the Poly, and `instance` must really be of `type`, as later copies
        // and destruction go by it.
        Reset();
        _type = &type;
        _value = instance;
    }
    void Reset() {
        // Destroyed by its concrete kind, not as a Base.
        if (_value) _type->DestroyRaw(_value);
        _value = nullptr;
        _type = nullptr;
    }

    // A cast from void* cannot adjust the address, so Base must sit at the very start of the kind;
    // this is why a single line of inheritance is required.
    Base* Get() const { return static_cast<Base*>(_value); }
    Base* operator->() const { return Get(); }
    Base& operator*() const { return *Get(); }
    explicit operator bool() const { return _value != nullptr; }
    const TypeInfo* Kind() const { return _type; }
    void* Raw() const { return _value; }

private:
    void* _value = nullptr;
    const TypeInfo* _type = nullptr;
};

namespace detail {
// The described kind named by the map's `type:` key, if it derives from `base`.
const TypeInfo* ReadKind(const ContentNode& node, const TypeInfo& base, LoadContext& context);
}  // namespace detail

template <class Base>
struct Serializer<Poly<Base>> {
    static std::string Name() { return "any " + TypeOf<Base>().Name(); }
    static void Read(Poly<Base>& value, const ContentNode& node, LoadContext& context) {
        if (node.IsNull()) {
            value.Reset();
            return;
        }
        const TypeInfo* kind = detail::ReadKind(node, TypeOf<Base>(), context);
        // An unknown kind has been reported by ReadKind, and the field keeps what it held.
        if (!kind) return;
        // Starts from a new instance, so fields the content leaves out have the new kind's initial
        // values, not those of the value before.
        value.Adopt(*kind, kind->CreateRaw());
        for (const auto& [key, field] : node.Entries()) {
            if (key == "type") continue;
            node.Find(key);
            const FieldInfo* info = kind->FindField(key);
            if (!info) {
                context.Error(field, fmt::format("{} has no field \"{}\"", kind->Name(), key));
                // The remaining fields are still read, so one load can report several mistakes.
                continue;
            }
            info->read(value.Raw(), field, context);
        }
    }
    static void Copy(Poly<Base>& destination, const Poly<Base>& source, CopyContext& context) {
        // The destination is emptied first, so it must not be the same object as the source.
        destination.Reset();
        if (!source) return;
        destination.Adopt(*source.Kind(), source.Kind()->CreateRaw());
        // Passes on the caller's context, so references inside the record can follow the copied
        // tree.
        source.Kind()->CopyFields(destination.Raw(), source.Raw(), context);
    }
    static Value Box(const Poly<Base>&) { return {}; }
    static bool Unbox(Poly<Base>&, const Value&) { return false; }
};

}  // namespace engine
