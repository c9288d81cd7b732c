// How each kind of authored field is read from content, deep-copied and boxed.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/reflect/content_node.h"
#include "engine/reflect/load_context.h"
#include "engine/reflect/macros.h"
#include "engine/reflect/value.h"

namespace engine {

// Declared here for the DescribedRecord concept, which only needs a reference to it.
template <class T>
class Type;

// A field type that no serializer knows is a compile error naming it.
template <class T, class Enable = void>
struct Serializer {
    // The condition depends on T, so it fails when the template is used with an unknown type and
    // not when this header is parsed.
    static_assert(sizeof(T) == 0, "this type cannot be an authored field: give it a Serializer");
};

// Copy by assignment, no boxing: the base of most serializers.
template <class T>
struct PlainSerializer {
    // These are static functions that a derived serializer hides by declaring its own; nothing is
    // virtual. Read and Name have no default here.
    static void Copy(T& destination, const T& source, CopyContext&) { destination = source; }
    // An empty Value stands for a type that does not box, and Unbox answers false to match.
    static Value Box(const T&) { return {}; }
    static bool Unbox(T&, const Value&) { return false; }
};

struct EnumInfo;

namespace detail {
// These return true once the result is stored. On failure they report the error themselves, so a
// caller must not report it again. They leave `out` alone then, except ReadFloats, which may have
// filled part of its array.
bool ReadBool(const ContentNode& node, LoadContext& context, bool& out);
bool ReadInt(const ContentNode& node, LoadContext& context, long long& out);
bool ReadFloat(const ContentNode& node, LoadContext& context, float& out);
bool ReadFloats(const ContentNode& node, LoadContext& context, float* out, size_t count, const char* what);
bool ReadColor(const ContentNode& node, LoadContext& context, Color& out);
bool ReadEnum(const ContentNode& node, LoadContext& context, const EnumInfo& info, int& out);
void ReadRecord(void* record, const TypeInfo& type, const ContentNode& node, LoadContext& context);
}  // namespace detail

template <>
struct Serializer<bool> : PlainSerializer<bool> {
    static std::string Name() { return "bool"; }
    static void Read(bool& value, const ContentNode& node, LoadContext& context) {
        // The result can be ignored: on failure the field keeps its value and the error is already
        // recorded.
        detail::ReadBool(node, context, value);
    }
    static Value Box(const bool& value) { return value; }
    static bool Unbox(bool& value, const Value& box) {
        if (const bool* b = box.As<bool>()) return value = *b, true;
        return false;
    }
};

// One serializer for the integer types other than bool, which has its own above.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Serializer<T> : PlainSerializer<T> {
    static std::string Name() { return "int"; }
    static void Read(T& value, const ContentNode& node, LoadContext& context) {
        long long read = 0;
        if (!detail::ReadInt(node, context, read)) return;
        // Read as long long first so the limits of T can be checked before narrowing: 300 for an
        // 8-bit unsigned field is an error and does not wrap to 44.
        if (read < static_cast<long long>(std::numeric_limits<T>::min()) ||
            read > static_cast<long long>(std::numeric_limits<T>::max())) {
            context.Error(node, "the number is out of range");
            return;
        }
        value = static_cast<T>(read);
    }
    // Boxed as int whatever the width of T, which is the type Unbox looks for.
    static Value Box(const T& value) { return static_cast<int>(value); }
    static bool Unbox(T& value, const Value& box) {
        if (const int* i = box.As<int>()) return value = static_cast<T>(*i), true;
        return false;
    }
};

template <>
struct Serializer<float> : PlainSerializer<float> {
    static std::string Name() { return "float"; }
    static void Read(float& value, const ContentNode& node, LoadContext& context) {
        detail::ReadFloat(node, context, value);
    }
    static Value Box(const float& value) { return value; }
    static bool Unbox(float& value, const Value& box) {
        if (const float* f = box.As<float>()) return value = *f, true;
        // A whole number is accepted too, so a boxed 2 can fill a float field.
        if (const int* i = box.As<int>()) return value = static_cast<float>(*i), true;
        return false;
    }
};

template <>
struct Serializer<std::string> : PlainSerializer<std::string> {
    static std::string Name() { return "string"; }
    static void Read(std::string& value, const ContentNode& node, LoadContext& context) {
        // A key with nothing after it means empty text. Quoting does not matter here: both 5 and
        // "5" give the text 5.
        if (node.IsNull()) {
            value.clear();
        } else if (!node.IsScalar()) {
            context.Error(node, "expected text");
        } else {
            value = node.Text();
        }
    }
    static Value Box(const std::string& value) { return value; }
    static bool Unbox(std::string& value, const Value& box) {
        if (const std::string* s = box.As<std::string>()) return value = *s, true;
        // An empty box clears the text and counts as success, unlike in the number serializers.
        if (box.IsNone()) return value.clear(), true;
        return false;
    }
};

template <class V>
requires(std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
         std::is_same_v<V, Vector4>) struct Serializer<V> : PlainSerializer<V> {
    static std::string Name() { return fmt::format("vector{}", V::length()); }
    static void Read(V& value, const ContentNode& node, LoadContext& context) {
        // Room for the longest vector. The parts are copied over only when all were read, so a
        // failed read changes no component.
        float parts[4] = {};
        if (detail::ReadFloats(node, context, parts, V::length(), "numbers")) {
            for (int i = 0; i < V::length(); ++i) value[i] = parts[i];
        }
    }
    static Value Box(const V& value) {
        // `if constexpr` drops the other branch for Vector4, so no conversion from it to Value has
        // to compile.
        if constexpr (std::is_same_v<V, Vector4>) {
            return {};
        } else {
            return value;
        }
    }
    static bool Unbox(V& value, const Value& box) {
        if constexpr (std::is_same_v<V, Vector4>) {
            return false;
        } else {
            if (const V* v = box.As<V>()) return value = *v, true;
            return false;
        }
    }
};

template <class V>
requires(std::is_same_v<V, Vector2Int> || std::is_same_v<V, Vector3Int>) struct Serializer<V>
    : PlainSerializer<V> {
    static std::string Name() { return fmt::format("int vector{}", V::length()); }
    static void Read(V& value, const ContentNode& node, LoadContext& context) {
        // The length is checked here because the components are read one by one with ReadInt,
        // which refuses fractions such as 1.5.
        if (!node.IsList() || node.Size() != static_cast<size_t>(V::length())) {
            context.Error(node, fmt::format("expected a list of {} whole numbers", V::length()));
            return;
        }
        for (int i = 0; i < V::length(); ++i) {
            long long part = 0;
            // A bad component is reported and keeps its old value while the others are still
            // stored, unlike in the float vectors above.
            if (detail::ReadInt(node[i], context, part)) value[i] = static_cast<int>(part);
        }
    }
    static Value Box(const V& value) {
        if constexpr (std::is_same_v<V, Vector2Int>) {
            return value;
        } else {
            return {};
        }
    }
};

// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct Serializer<Quaternion> : PlainSerializer<Quaternion> {
    static std::string Name() { return "rotation"; }
    // Defined in serializer.cpp, where the three angles are turned into a quaternion.
    static void Read(Quaternion& value, const ContentNode& node, LoadContext& context);
};

template <>
struct Serializer<Color> : PlainSerializer<Color> {
    static std::string Name() { return "colour"; }
    static void Read(Color& value, const ContentNode& node, LoadContext& context) {
        // Accepts the hex text and the number list alike; a failed read keeps the old colour.
        detail::ReadColor(node, context, value);
    }
    static Value Box(const Color& value) { return value; }
    static bool Unbox(Color& value, const Value& box) {
        if (const Color* c = box.As<Color>()) return value = *c, true;
        return false;
    }
};

// Enumerations are written by name. Name their values once, beside the enumeration:
//   ENUM_NAMES(ScopeType, Local, ID, Global)            at namespace scope
//   FRIEND_ENUM_NAMES(ScopeType, Local, ID, Global)     inside the class that declares it
struct EnumInfo {
    std::string name;
    // Kept in the order given to the macro, which is also the order in which ReadEnum lists the
    // names in its error.
    std::vector<std::pair<std::string, int>> values;
    const char* NameOf(int value) const;
};

// True when a DescribeEnum overload for E can be found. Argument-dependent lookup finds it in the
// enumeration's own namespace or as a friend of its class, so the macro must stand there, ahead of
// the first use of Serializer<E>.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    DescribeEnum(e);
};

template <DescribedEnum E>
struct Serializer<E> : PlainSerializer<E> {
    // The value E{} only selects the overload; DescribeEnum ignores it.
    static std::string Name() { return DescribeEnum(E{}).name; }
    static void Read(E& value, const ContentNode& node, LoadContext& context) {
        int read = 0;
        // Goes through an int because ReadEnum is one plain function shared by all enumerations.
        if (detail::ReadEnum(node, context, DescribeEnum(E{}), read)) value = static_cast<E>(read);
    }
    static Value Box(const E& value) { return static_cast<int>(value); }
    // Takes the number as it is, without looking it up among the named values.
    static bool Unbox(E& value, const Value& box) {
        if (const int* i = box.As<int>()) return value = static_cast<E>(*i), true;
        return false;
    }
};

// Works through Serializer<T> for each element, so lists of records, of Polys or of other lists
// need no code of their own.
template <class T>
struct Serializer<std::vector<T>> {
    static std::string Name() { return "list of " + Serializer<T>::Name(); }
    static void Read(std::vector<T>& value, const ContentNode& node, LoadContext& context) {
        if (node.IsNull()) {
            value.clear();
            return;
        }
        if (!node.IsList()) {
            context.Error(node, "expected a list");
            return;
        }
        // Cleared before resizing so each element starts new. With resize alone, old elements
        // would stay and show through where the content leaves a field out.
        value.clear();
        value.resize(node.Size());
        for (size_t i = 0; i < node.Size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;  // a list of flags packs its elements: read each through a plain bool
                Serializer<bool>::Read(element, node[i], context);
                value[i] = element;
            } else {
                // A bad element is reported and stays in the list, so the size still matches the
                // content and later elements keep their index.
                Serializer<T>::Read(value[i], node[i], context);
            }
        }
    }
    static void Copy(std::vector<T>& destination, const std::vector<T>& source, CopyContext& context) {
        // The elements of vector<bool> cannot be bound to a bool&, and flags hold no references,
        // so plain assignment does.
        if constexpr (std::is_same_v<T, bool>) {
            destination = source;
        } else {
            // Copied one by one, not by assignment, so that the context reaches any references
            // inside the elements.
            destination.resize(source.size());
            for (size_t i = 0; i < source.size(); ++i)
                Serializer<T>::Copy(destination[i], source[i], context);
        }
    }
    static Value Box(const std::vector<T>&) { return {}; }
    static bool Unbox(std::vector<T>&, const Value&) { return false; }
};

// A plain record: a struct with a static Describe, written as a map of its fields.
template <class T>
concept DescribedRecord = std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires(Type<T> & t) {
    // Only asks whether the call would compile; nothing is run. Classes derived from Object are
    // kept out, so they are not read as plain records.
    T::Describe(t);
};

// Only declared here; code that uses a record serializer also needs the definition of TypeOf and
// of TypeInfo.
template <class T>
const TypeInfo& TypeOf();

template <DescribedRecord T>
struct Serializer<T> {
    static std::string Name() { return TypeOf<T>().Name(); }
    static void Read(T& value, const ContentNode& node, LoadContext& context) {
        // The record is passed on as void*, so the TypeInfo must be that of T itself for its
        // fields to be read correctly.
        detail::ReadRecord(&value, TypeOf<T>(), node, context);
    }
    static void Copy(T& destination, const T& source, CopyContext& context) {
        // Copies by the described fields, with the context, so nested references can be remapped.
        TypeOf<T>().CopyFields(&destination, &source, context);
    }
    static Value Box(const T&) { return {}; }
    static bool Unbox(T&, const Value&) { return false; }
};

}  // namespace engine

// Turns Local into {"Local", static_cast<int>(Local)}, with the comma that parts it from the next
// entry; a trailing comma is allowed in a braced list.
#define ENGINE_ENUM_ENTRY(x) {#x, static_cast<int>(x)},
// `using enum` lets the bare names resolve inside the function. The table is a local static, built
// on the first call and then shared, so the reference returned stays valid until the program ends.
#define ENUM_NAMES(E, ...)                                                                           \
    inline const ::engine::EnumInfo& DescribeEnum(E) {                                               \
        using enum E;                                                                                \
        static const ::engine::EnumInfo info{#E, {ENGINE_FOR_EACH(ENGINE_ENUM_ENTRY, __VA_ARGS__)}}; \
        return info;                                                                                 \
    }
// The same function as a friend, for an enumeration declared inside a class: a friend defined
// there is still found through its argument and can name a private enumeration.
#define FRIEND_ENUM_NAMES(E, ...)                                                                    \
    friend const ::engine::EnumInfo& DescribeEnum(E) {                                               \
        using enum E;                                                                                \
        static const ::engine::EnumInfo info{#E, {ENGINE_FOR_EACH(ENGINE_ENUM_ENTRY, __VA_ARGS__)}}; \
        return info;                                                                                 \
    }
#include "engine/reflect/math_serializers.h"
