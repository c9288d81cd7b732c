// Templates behind DESCRIBE; included by type.h.
#pragma once

#include "engine/reflect/serializer.h"

namespace engine {

class Component;
class Asset;

// Objects reach a parameter of another class through this hook (a component argument given its object).
template <class Plain>
Plain* AdaptObjectArgument(Object* object);

namespace detail {

// The described instance behind a void pointer: objects always travel as Object*.
template <class T>
T* Self(void* instance) {
    // Create hands out an Object*, which can differ in address from the T* when T has several
    // bases. Going back through Object* applies that offset; a direct cast from void* would not.
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(static_cast<Object*>(instance));
    } else {
        return static_cast<T*>(instance);
    }
}
template <class T>
const T* Self(const void* instance) {
    // The const_cast only reuses the cast above; the result is const again.
    return Self<T>(const_cast<void*>(instance));
}

// What an operation argument of type A is, as a boxed value.
template <class A>
struct ArgumentOf {
    using Plain = std::remove_cvref_t<A>;
    // The order matters: bool is itself an integral type, so it must be tested before the
    // integers. Whatever matches no branch counts as an object, so a new value kind needs a branch
    // both here and in Unbox.
    static constexpr ValueKind kind = [] {
        if constexpr (std::is_same_v<Plain, bool>)
            return ValueKind::Bool;
        else if constexpr (std::is_enum_v<Plain> || std::is_integral_v<Plain>)
            return ValueKind::Int;
        else if constexpr (std::is_same_v<Plain, float>)
            return ValueKind::Float;
        else if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>)
            return ValueKind::String;
        else if constexpr (std::is_same_v<Plain, Vector2>)
            return ValueKind::Vector2;
        else if constexpr (std::is_same_v<Plain, Vector3>)
            return ValueKind::Vector3;
        else if constexpr (std::is_same_v<Plain, Color>)
            return ValueKind::Color;
        else if constexpr (std::is_same_v<Plain, Vector2Int>)
            return ValueKind::Vector2Int;
        else
            return ValueKind::Object;
    }();
};

Object* ObjectArgument(const Value& argument);
[[noreturn]] void ThrowWrongArgument(const char* expected, const Value& argument);

// Tries the object's own class first, then the adapting hook, which is never asked about null. The
// result is null when there is no object, or whatever the hook returns when the cast fails.
template <class Plain>
Plain* ObjectArgumentAs(const Value& argument) {
    Object* object = ObjectArgument(argument);
    if (!object) return nullptr;
    Plain* typed = dynamic_cast<Plain*>(object);
    if (!typed) typed = AdaptObjectArgument<Plain>(object);
    return typed;
}

// Objects are passed by reference; everything else by value.
template <class T, class = void>
struct HasElementType : std::false_type {};
// Recognizes handles such as std::shared_ptr, which name the class they point to. They are built
// by value, not bound by reference.
template <class T>
struct HasElementType<T, std::void_t<typename T::element_type>> : std::true_type {};

// For example, a const Vector3& parameter unboxes to a Vector3, GateOpener* stays a pointer, and
// GateOpener& stays a reference to the live object.
template <class A>
using UnboxedType = std::conditional_t<ArgumentOf<A>::kind == ValueKind::Object &&
                                           !std::is_pointer_v<std::remove_cvref_t<A>> &&
                                           !HasElementType<std::remove_cvref_t<A>>::value,
                                       std::remove_cvref_t<A>&, std::remove_cvref_t<A>>;

// Converts a boxed argument for a parameter of type A; throws on a wrong kind.
template <class A>
UnboxedType<A> Unbox(const Value& argument) {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, bool>) {
        if (const bool* b = argument.As<bool>()) return *b;
        ThrowWrongArgument("bool", argument);
    } else if constexpr (std::is_enum_v<Plain> || std::is_integral_v<Plain>) {
        // Enums travel as their int number. A boxed float is refused here, even a whole one.
        if (const int* i = argument.As<int>()) return static_cast<Plain>(*i);
        ThrowWrongArgument("int", argument);
    } else if constexpr (std::is_same_v<Plain, float>) {
        if (const float* f = argument.As<float>()) return static_cast<float>(*f);
        // An int widens, so a boxed 3 reaches a float parameter as 3.0f.
        if (const int* i = argument.As<int>()) return static_cast<float>(*i);
        ThrowWrongArgument("float", argument);
    } else if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
        // Static because a string_view parameter may point at it after this function has returned.
        // In the same way, a view of a boxed string is valid only while the argument lives.
        static const std::string kEmpty;
        if (const std::string* s = argument.As<std::string>()) return Plain(*s);
        if (argument.IsNone()) return Plain(kEmpty);
        ThrowWrongArgument("string", argument);
    } else if constexpr (std::is_same_v<Plain, Vector2> || std::is_same_v<Plain, Vector3> ||
                         std::is_same_v<Plain, Color> || std::is_same_v<Plain, Vector2Int>) {
        if (const Plain* v = argument.As<Plain>()) return *v;
        ThrowWrongArgument("vector or colour", argument);
    } else if constexpr (std::is_pointer_v<Plain>) {
        // A pointer parameter may receive null, and so may the handle below, so the called method
        // must cope with it. Only the reference branch throws when no object is found.
        return ObjectArgumentAs<std::remove_pointer_t<Plain>>(argument);
    } else if constexpr (requires { typename Plain::element_type; }) {
        return Plain(ObjectArgumentAs<typename Plain::element_type>(argument));
    } else {
        Plain* object = ObjectArgumentAs<Plain>(argument);
        if (!object) ThrowWrongArgument("an object", argument);
        return static_cast<Plain&>(*object);
    }
}

// A class with a description of its own.
template <class T>
concept Described = requires(Type<T>& type) {
    // Inheriting a Describe is not enough: the base's version takes a Type of the base, to which
    // Type<T> does not convert.
    T::Describe(type);
};

// Pointers and handles are peeled off first, so GateOpener* and a handle to it are both named
// "GateOpener". Types without a description get the name of their value kind.
template <class Plain>
std::string ArgumentTypeName() {
    if constexpr (std::is_pointer_v<Plain>) {
        return ArgumentTypeName<std::remove_pointer_t<Plain>>();
    } else if constexpr (requires { typename Plain::element_type; }) {
        return ArgumentTypeName<typename Plain::element_type>();
    } else if constexpr (Described<Plain>) {
        // From the registration, not the description: two classes may name each other.
        const char* written = SlotOf<Plain>().name;
        // The name is missing if this runs before the argument's class has registered, hence the
        // fallback.
        return written ? CleanTypeName(written) : std::string("object");
    } else {
        return ValueKindName(ArgumentOf<Plain>::kind);
    }
}

// Returns the address of TypeOf without calling it. If two classes took each other as arguments,
// calling it here would re-enter a static that is still being initialized. Null means that the
// argument is not a described object.
template <class Plain>
auto ArgumentTypeInfo() -> const TypeInfo& (*)() {
    if constexpr (std::is_pointer_v<Plain>) {
        return ArgumentTypeInfo<std::remove_pointer_t<Plain>>();
    } else if constexpr (requires { typename Plain::element_type; }) {
        return ArgumentTypeInfo<typename Plain::element_type>();
    } else if constexpr (std::is_base_of_v<Object, Plain> && Described<Plain>) {
        return &TypeOf<Plain>;
    } else {
        return nullptr;
    }
}

// Only the forms below are defined: no argument, const or not, and one argument on a non-const
// method. Any other signature listed as an operation fails to compile. Results are discarded.
template <auto Method>
struct MethodTraits;
template <class C, class R, R (C::*M)()>
struct MethodTraits<M> {
    using Class = C;
    static constexpr bool kHasArgument = false;
    // The pointer must have been a C* when it became void*, as the cast in Type::Operation
    // ensures.
    static void Call(void* object, const Value&) { (static_cast<C*>(object)->*M)(); }
};
template <class C, class R, R (C::*M)() const>
struct MethodTraits<M> {
    using Class = C;
    static constexpr bool kHasArgument = false;
    static void Call(void* object, const Value&) { (static_cast<C*>(object)->*M)(); }
};
template <class C, class R, class A, R (C::*M)(A)>
struct MethodTraits<M> {
    using Class = C;
    using Argument = std::remove_cvref_t<A>;
    static constexpr bool kHasArgument = true;
    static void Call(void* object, const Value& argument) {
        (static_cast<C*>(object)->*M)(Unbox<A>(argument));
    }
};

template <class T>
void* Create() {
    if constexpr (std::is_base_of_v<Object, T>) {
        // Converted to Object* before it becomes void*, because Self and DestroyInstance cast back
        // from exactly that type.
        return static_cast<Object*>(new T());  // owned by the world's object table from here on
    } else {
        return new T();
    }
}

template <class T>
void DestroyInstance(void* instance) {
    // Deleting a derived object through Object* relies on Object having a virtual destructor.
    // Records are deleted as their exact type.
    if constexpr (std::is_base_of_v<Object, T>) {
        delete static_cast<Object*>(instance);
    } else {
        delete static_cast<T*>(instance);
    }
}

void FinishType(TypeInfo& info, const TypeSlot& slot);

}  // namespace detail

// Builds the description on the first call and returns the same object ever after, so its address
// identifies the class. Describe must not call TypeOf for its own class, since that would re-enter
// the static being initialized.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        static TypeInfo built;
        Type<T> type(built);
        // Must come before the kind, which is read from the base set here, and before Describe,
        // whose PRIORITY would otherwise be overwritten by the inherited value.
        detail::FinishType(built, detail::SlotOf<T>());
        // Kinds pass down from the engine's root classes, which name theirs.
        built._kind = built._base                    ? built._base->GetKind()
                      : std::is_base_of_v<Object, T> ? TypeInfo::Kind::Object
                                                     : TypeInfo::Kind::Record;
        // A class without a default constructor also gets no create function, so IsAbstract
        // reports it as abstract and ConcreteSubtypes leaves it out.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            built._create = &detail::Create<T>;
        }
        built._destroy = &detail::DestroyInstance<T>;
        // Runs last so that SetKind and Priority override the defaults above.
        T::Describe(type);
        return built;
    }();
    return info;
}

template <class T>
template <auto Member>
void Type<T>::Field(const char* name) {
    using M = decltype(detail::MemberTypeOf(Member));
    // The accessors are plain function pointers, so the lambdas may capture nothing; the member
    // reaches them as a template argument. Through Self, T and the member's type are restored from
    // void*.
    detail::AddField(
        _info, name, Serializer<M>::Name(),
        [](void* object, const ContentNode& node, LoadContext& context) {
            Serializer<M>::Read(detail::Self<T>(object)->*Member, node, context);
        },
        [](void* destination, const void* source, CopyContext& context) {
            Serializer<M>::Copy(detail::Self<T>(destination)->*Member, detail::Self<T>(source)->*Member,
                                context);
        },
        [](void* object, const Value& value) {
            return Serializer<M>::Unbox(detail::Self<T>(object)->*Member, value);
        },
        [](const void* object) { return Serializer<M>::Box(detail::Self<T>(object)->*Member); });
}

template <class T>
template <auto Method>
void Type<T>::Operation(const char* name) {
    using Traits = detail::MethodTraits<Method>;
    // The method may belong to a base class: call through the described class.
    const auto call = [](void* object, const Value& argument) {
        // Two steps: Self recovers the described class, then the upcast finds the part that
        // declares the method. That part may lie at another address, so Call must not be given the
        // raw object.
        auto* typed = static_cast<typename Traits::Class*>(detail::Self<T>(object));
        Traits::Call(typed, argument);
    };
    if constexpr (Traits::kHasArgument) {
        using A = typename Traits::Argument;
        // The argument's class is passed as a function to call later, so describing this type does
        // not build the other one.
        detail::AddOperation(_info, name, call, detail::ArgumentOf<A>::kind, detail::ArgumentTypeName<A>(),
                             detail::ArgumentTypeInfo<A>());
    } else {
        detail::AddOperation(_info, name, call);
    }
}

}  // namespace engine
