// Type descriptions: each class describes itself once, in its own .cpp, with DESCRIBE.
//
//   DESCRIBE(GateOpener, Component) {
//       FIELDS(_gate, _runnerLayers, _height, OnOpened);
//       OPERATIONS(Open);
//   }
//
// The description serves loading, instantiating, scene bindings, messages by name and `qel --types`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/macros.h"
#include "engine/reflect/value.h"

namespace engine {

class ContentNode;
class LoadContext;
class CopyContext;
class Object;

class TypeInfo;
namespace detail {
struct TypeSlot;
void FinishType(TypeInfo& info, const TypeSlot& slot);
}  // namespace detail

template <class T>
const TypeInfo& TypeOf();

struct FieldInfo {
    std::string name;
    std::string typeName;
    bool isPublic = false;  // authored names without a leading underscore
    void (*read)(void* object, const ContentNode& node, LoadContext& context) = nullptr;
    void (*copy)(void* destination, const void* source, CopyContext& context) = nullptr;
    bool (*set)(void* object, const Value& value) = nullptr;  // false for a value of the wrong kind
    Value (*get)(const void* object) = nullptr;               // none for fields that cannot be boxed
};

struct OperationInfo {
    std::string name;
    ValueKind argument = ValueKind::None;
    std::string argumentTypeName;
    // For object arguments: the class they must be (looked up when needed: two classes may name each other).
    const class TypeInfo& (*argumentTypeOf)() = nullptr;
    const class TypeInfo* ArgumentType() const { return argumentTypeOf ? &argumentTypeOf() : nullptr; }
    void (*call)(void* object, const Value& argument) = nullptr;
};

namespace detail {
// Out of line so that each described field and operation compiles to little more than its accessors.
void AddField(TypeInfo& info, const char* name, std::string typeName, decltype(FieldInfo::read) read,
              decltype(FieldInfo::copy) copy, decltype(FieldInfo::set) set, decltype(FieldInfo::get) get);
void AddOperation(TypeInfo& info, const char* name, decltype(OperationInfo::call) call,
                  ValueKind argument = ValueKind::None, std::string argumentTypeName = {},
                  decltype(OperationInfo::argumentTypeOf) argumentTypeOf = nullptr);
}  // namespace detail

class TypeInfo {
public:
    enum class Kind { Object, Component, Asset, Record };

    const std::string& Name() const { return _name; }
    // Namespaces joined with dots, "Quorvane.DeveloperOptions.DevOpsBool".
    const std::string& FullName() const { return _fullName; }
    const TypeInfo* Base() const { return _base; }
    Kind GetKind() const { return _kind; }
    bool IsAbstract() const { return _create == nullptr; }
    int Priority() const { return _priority; }
    bool IsA(const TypeInfo& other) const;

    // Own fields and operations; the Find functions also search the bases.
    const std::vector<FieldInfo>& Fields() const { return _fields; }
    const std::vector<OperationInfo>& Operations() const { return _operations; }
    const std::vector<std::string>& AuthorCommands() const { return _authorCommands; }
    const FieldInfo* FindField(std::string_view name) const;
    // Every operation of that name, most derived first.
    std::vector<const OperationInfo*> FindOperations(std::string_view name) const;
    std::vector<const FieldInfo*> AllFields() const;

    // A new instance (an Object for object kinds, a record otherwise); null for abstract types.
    void* CreateRaw() const { return _create ? _create() : nullptr; }
    void DestroyRaw(void* instance) const { _destroy(instance); }
    // Deep copy of the described fields, remapping references inside the copy.
    void CopyFields(void* destination, const void* source, CopyContext& context) const;

    // Callbacks a component type turned out not to override, so the world stops calling them.
    mutable uint32_t unusedCallbacks = 0;

private:
    template <class T>
    friend class Type;
    template <class T>
    friend const TypeInfo& TypeOf();
    friend class TypeRegistry;
    friend void detail::FinishType(TypeInfo& info, const detail::TypeSlot& slot);
    friend void detail::AddField(TypeInfo& info, const char* name, std::string typeName,
                                 decltype(FieldInfo::read) read, decltype(FieldInfo::copy) copy,
                                 decltype(FieldInfo::set) set, decltype(FieldInfo::get) get);
    friend void detail::AddOperation(TypeInfo& info, const char* name, decltype(OperationInfo::call) call,
                                     ValueKind argument, std::string argumentTypeName,
                                     decltype(OperationInfo::argumentTypeOf) argumentTypeOf);
    std::string _name;
    std::string _fullName;
    const TypeInfo* _base = nullptr;
    Kind _kind = Kind::Record;
    int _priority = 0;
    void* (*_create)() = nullptr;
    void (*_destroy)(void*) = nullptr;
    std::vector<FieldInfo> _fields;
    std::vector<OperationInfo> _operations;
    std::vector<std::string> _authorCommands;
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);  // plain or full name
    static const std::vector<const TypeInfo*>& All();    // sorted by name
    static std::vector<const TypeInfo*> ConcreteSubtypes(const TypeInfo& base);

    static void Register(const TypeInfo& (*describe)());
};

namespace detail {

struct TypeSlot {
    const char* name = nullptr;
    const TypeInfo& (*base)() = nullptr;
};

template <class T>
TypeSlot& SlotOf() {
    static TypeSlot slot;
    return slot;
}

template <class C, class M>
M MemberTypeOf(M C::*);

template <class S, class F>
struct MemberOf;
template <class S, class R, class... A>
struct MemberOf<S, R(A...)> {
    using type = R (S::*)(A...);
};

std::string CleanTypeName(const char* written);
std::string FullTypeName(const char* written);

}  // namespace detail

template <class T>
const TypeInfo& TypeOf();

// The builder that a class's Describe fills in.
template <class T>
class Type {
public:
    using Class = T;
    explicit Type(TypeInfo& info) : _info(info) {}

    template <auto Member>
    void Field(const char* name);
    template <auto Method>
    void Operation(const char* name);
    // Lower runs first: created, enabled, started and ticked before higher priorities.
    void Priority(int priority) { _info._priority = priority; }
    void Author(const char* command) { _info._authorCommands.emplace_back(command); }
    void SetUnusedCallbacks(uint32_t callbacks) { _info.unusedCallbacks = callbacks; }
    // For the engine's root classes only.
    void SetKind(TypeInfo::Kind kind) { _info._kind = kind; }

private:
    TypeInfo& _info;
};

template <class Cls, class Base>
struct TypeRegistration {
    explicit TypeRegistration(const char* name) {
        detail::SlotOf<Cls>().name = name;
        if constexpr (!std::is_void_v<Base>) detail::SlotOf<Cls>().base = &TypeOf<Base>;
        TypeRegistry::Register(&TypeOf<Cls>);
    }
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// Describes a class; the body that follows lists FIELDS, OPERATIONS, OVERLOAD, AUTHOR and PRIORITY.
#define DESCRIBE(Cls, BaseCls)                                                                              \
    static const ::engine::TypeRegistration<Cls, BaseCls> ENGINE_CONCAT(kTypeRegistration, __LINE__){#Cls}; \
    void Cls::Describe([[maybe_unused]] ::engine::Type<Cls>& type)

// A plain record (no base): DESCRIBE_RECORD(LaneData) { FIELDS(...); }
#define DESCRIBE_RECORD(Cls) DESCRIBE(Cls, void)

#define ENGINE_SELF std::remove_reference_t<decltype(type)>::Class

#define ENGINE_FIELD_ENTRY(f) type.template Field<&ENGINE_SELF::f>(#f);
#define ENGINE_OPERATION_ENTRY(f) type.template Operation<&ENGINE_SELF::f>(#f);
#define ENGINE_AUTHOR_ENTRY(f) ENGINE_OPERATION_ENTRY(f) type.Author(#f);

#define FIELDS(...) ENGINE_FOR_EACH(ENGINE_FIELD_ENTRY, __VA_ARGS__)
#define OPERATIONS(...) ENGINE_FOR_EACH(ENGINE_OPERATION_ENTRY, __VA_ARGS__)
// Authoring commands: operations the loader runs before any callback, as if their result had been saved.
#define AUTHOR(...) ENGINE_FOR_EACH(ENGINE_AUTHOR_ENTRY, __VA_ARGS__)
// One overload of an operation: OVERLOAD(SetLanguage, void(int))
#define OVERLOAD(name, ...)              \
    type.template Operation<static_cast< \
        typename ::engine::detail::MemberOf<ENGINE_SELF, __VA_ARGS__>::type>(&ENGINE_SELF::name)>(#name);
#define PRIORITY(n) type.Priority(n);

#include "engine/reflect/type_impl.h"
