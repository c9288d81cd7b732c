/*
 * Holds the process-wide table of described types and answers queries over it. Registering a type
 * just queues its describe function; the next lookup through TypeRegistry settles the queue,
 * building the queued TypeInfos and indexing them by name. While a TypeInfo is built, FinishType
 * fills in its name and base, and then the Add functions append its members. Once built, it is
 * handed out by pointer, and searches for members walk from the type up its chain of bases.
 */
#include "engine/reflect/type.h"

#include <map>

#include "engine/ref/ref.h"

namespace engine {
namespace {

struct Registry {
    std::vector<const TypeInfo& (*)()> pending;
    std::vector<const TypeInfo*> all;
    // std::less<> lets Find search with a string_view without building a std::string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Describing waits for a lookup because a base must have registered before FinishType reaches it,
// and static initialization gives no such order. With nothing pending this returns at once.
void Settle() {
    Registry& registry = TheRegistry();
    if (registry.pending.empty()) return;
    // A describe function must not call Register: growing the vector would invalidate this loop.
    for (auto describe : registry.pending) {
        const TypeInfo& type = describe();
        // If two types share a key, the one described last holds it.
        registry.byName[type.Name()] = &type;
        registry.byName[type.FullName()] = &type;
        registry.all.push_back(&type);
    }
    registry.pending.clear();
    std::sort(registry.all.begin(), registry.all.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->Name() < b->Name(); });
    registry.all.erase(std::unique(registry.all.begin(), registry.all.end()), registry.all.end());
}

}  // namespace

// Comparing addresses is enough because TypeOf keeps one TypeInfo per class. A type is also
// itself, so ConcreteSubtypes includes a concrete base.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* at = this; at; at = at->_base) {
        if (at == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // The most derived match wins, so a field hides one of the same name in a base.
    for (const TypeInfo* at = this; at; at = at->_base) {
        for (const FieldInfo& field : at->_fields) {
            if (field.name == name) return &field;
        }
    }
    return nullptr;
}

std::vector<const OperationInfo*> TypeInfo::FindOperations(std::string_view name) const {
    std::vector<const OperationInfo*> found;
    for (const TypeInfo* at = this; at; at = at->_base) {
        for (const OperationInfo& operation : at->_operations) {
            if (operation.name == name) found.push_back(&operation);
        }
    }
    return found;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* at = this; at; at = at->_base) chain.push_back(at);
    std::vector<const FieldInfo*> fields;
    // Walking the chain backwards puts the root's fields first and the type's own last, each level
    // in the order described.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& field : (*it)->_fields) fields.push_back(&field);
    }
    return fields;
}

// Both pointers must be to instances of this type or one derived from it; nothing here checks
// that. They go unchanged to every level, since each field's accessor does its own cast.
void TypeInfo::CopyFields(void* destination, const void* source, CopyContext& context) const {
    for (const TypeInfo* at = this; at; at = at->_base) {
        for (const FieldInfo& field : at->_fields) field.copy(destination, source, context);
    }
}

void TypeRegistry::Register(const TypeInfo& (*describe)()) { TheRegistry().pending.push_back(describe); }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Settle();
    auto& byName = TheRegistry().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
    Settle();
    // This is the live list: a Settle after further registrations reorders it and may move its
    // storage.
    return TheRegistry().all;
}

std::vector<const TypeInfo*> TypeRegistry::ConcreteSubtypes(const TypeInfo& base) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : All()) {
        if (type->IsA(base) && !type->IsAbstract()) found.push_back(type);
    }
    return found;
}

namespace detail {

std::string FullTypeName(const char* written) {
    std::string name = written;
    // The search resumes at the dot just written. "::Quorvane::GateOpener" becomes
    // ".Quorvane.GateOpener", and the leading dot is then dropped.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    if (!name.empty() && name.front() == '.') name.erase(0, 1);
    return name;
}

std::string CleanTypeName(const char* written) {
    const std::string full = FullTypeName(written);
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

Object* ObjectArgument(const Value& argument) {
    // Null also stands for a value that is no object id, so callers cannot tell that from an empty
    // reference.
    if (const ObjectId* id = argument.As<ObjectId>()) return FindObject(*id);
    return nullptr;
}

void ThrowWrongArgument(const char* expected, const Value& argument) {
    throw std::invalid_argument(
        fmt::format("expected {} as the argument, not {}", expected, ValueKindName(argument.Kind())));
}

void AddField(TypeInfo& info, const char* name, std::string typeName, decltype(FieldInfo::read) read,
              decltype(FieldInfo::copy) copy, decltype(FieldInfo::set) set, decltype(FieldInfo::get) get) {
    FieldInfo& field = info._fields.emplace_back();
    field.name = name;
    field.typeName = std::move(typeName);
    field.isPublic = name[0] != '_';
    field.read = read;
    field.copy = copy;
    field.set = set;
    field.get = get;
}

void AddOperation(TypeInfo& info, const char* name, decltype(OperationInfo::call) call, ValueKind argument,
                  std::string argumentTypeName, decltype(OperationInfo::argumentTypeOf) argumentTypeOf) {
    OperationInfo& operation = info._operations.emplace_back();
    operation.name = name;
    operation.argument = argument;
    operation.argumentTypeName = std::move(argumentTypeName);
    operation.argumentTypeOf = argumentTypeOf;
    operation.call = call;
}

void FinishType(TypeInfo& info, const TypeSlot& slot) {
    // Throws before anything is set. TypeOf's static then stays uninitialized, so a later call
    // tries again.
    if (!slot.name) throw std::logic_error("a type was used before its description was registered");
    info._name = CleanTypeName(slot.name);
    info._fullName = FullTypeName(slot.name);
    // Calling the base builds it completely, its Describe included, so the priority inherited
    // below is final. The type's own Describe runs later and can replace it.
    info._base = slot.base ? &slot.base() : nullptr;
    if (info._base) info._priority = info._base->Priority();
}

}  // namespace detail

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "nothing";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::String:
            return "string";
        case ValueKind::Vector2:
            return "vector2";
        case ValueKind::Vector3:
            return "vector3";
        case ValueKind::Color:
            return "colour";
        case ValueKind::Object:
            return "object";
        case ValueKind::Vector2Int:
            return "int vector2";
    }
    return "?";
}

const char* EnumInfo::NameOf(int value) const {
    // Bound by reference because the returned pointer is into the stored string. When two names
    // share a number, the first is returned.
    for (const auto& [name, number] : values) {
        if (number == value) return name.c_str();
    }
    return "?";
}

DESCRIBE(Object, void) {}

}  // namespace engine
