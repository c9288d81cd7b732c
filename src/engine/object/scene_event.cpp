/*
 * Turns the calls written in content into bindings and runs them when an event fires. ReadBindings
 * checks an entry, picks the operation's overload and reads the fixed argument at once, but leaves
 * object references to deferred steps that run after it. InvokeBinding then finds the receiver
 * from the stored target and passes either the fixed argument or the event's own. CopyBindings
 * duplicates a list and redirects its object ids through the copy context. A slot whose entry was
 * rejected before an overload was chosen has no operation, and invoking it does nothing.
 */
#include "engine/object/scene_event.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world_base.h"

namespace engine::detail {
namespace {

// A fixed argument as written, for an operation that takes `kind`.
bool ReadArgument(const ContentNode& node, ValueKind kind, const OperationInfo& operation,
                  LoadContext& context, GameObject* from, Value& out) {
    // False means the value could not be read. The output is then left as it was, except for
    // Object, where a failed lookup stores an empty id first.
    switch (kind) {
        case ValueKind::Bool: {
            bool b = false;
            if (!ReadBool(node, context, b)) return false;
            out = b;
            return true;
        }
        case ValueKind::Int: {
            long long i = 0;
            if (node.IsScalar() && !node.IsQuoted() && operation.argumentTypeName != "int") {
                // An enumeration by name is looked up when the operation is called with a number.
            }
            if (!ReadInt(node, context, i)) return false;
            out = static_cast<int>(i);
            return true;
        }
        case ValueKind::Float: {
            float f = 0;
            if (!ReadFloat(node, context, f)) return false;
            out = f;
            return true;
        }
        case ValueKind::String:
            if (!node.IsScalar() && !node.IsNull()) {
                context.Error(node, "expected text");
                return false;
            }
            // A null node is accepted and gives empty text.
            out = node.IsNull() ? std::string() : node.Text();
            return true;
        case ValueKind::Vector2:
        case ValueKind::Vector3: {
            float parts[3] = {};
            const size_t count = kind == ValueKind::Vector2 ? 2 : 3;
            if (!ReadFloats(node, context, parts, count, "numbers")) return false;
            if (kind == ValueKind::Vector2) {
                out = Vector2(parts[0], parts[1]);
            } else {
                out = Vector3(parts[0], parts[1], parts[2]);
            }
            return true;
        }
        case ValueKind::Color: {
            Color c;
            if (!ReadColor(node, context, c)) return false;
            out = c;
            return true;
        }
        case ValueKind::Object: {
            // An operation that declares no narrower argument type accepts any Object.
            const TypeInfo& wanted = operation.ArgumentType() ? *operation.ArgumentType() : TypeOf<Object>();
            Object* object = context.Resolve(node, from, wanted);
            out = object ? object->Id() : ObjectId{};
            // A written null is a valid empty reference; a path that resolves to nothing is a
            // failure.
            return object != nullptr || node.IsNull();
        }
        default:
            context.Error(node, "this operation takes no argument");
            return false;
    }
}

}  // namespace

// The deferred steps hold a reference to this list and an index into it, so the list must stay
// alive, in place and at the same size until they have run. Errors are reported per entry, and the
// remaining entries are still read.
void ReadBindings(std::vector<SceneBinding>& bindings, const ContentNode& node, LoadContext& context,
                  ValueKind passedKind) {
    bindings.clear();
    if (node.IsNull()) return;
    if (!node.IsList()) {
        context.Error(node, "expected a list of calls ({target: PATH, call: Type.Operation, arg: VALUE})");
        return;
    }
    // Sized up front so that slot i belongs to entry i even when earlier entries are rejected, and
    // so that the deferred steps find their slots.
    bindings.resize(node.Size());
    GameObject* from = context.Owner();
    for (size_t i = 0; i < node.Size(); ++i) {
        const ContentNode& entry = node[i];
        if (!entry.IsMap()) {
            context.Error(entry, "expected {target: PATH, call: Type.Operation}");
            continue;
        }
        const ContentNode* target = entry.Find("target");
        const ContentNode* call = entry.Find("call");
        const ContentNode* argument = entry.Find("arg");
        // Comes after the three lookups, so what is left unread is a key with no meaning here. It
        // is reported, but the call is still read.
        for (const auto* unread : entry.UnreadEntries()) {
            context.Error(unread->second,
                          fmt::format("a call has no key \"{}\" (it has target, call, arg)", unread->first));
        }
        if (!call || !call->IsScalar()) {
            context.Error(entry, "a call needs `call: Type.Operation`");
            continue;
        }
        const std::string& text = call->Text();
        // Splits at the last dot, so a type name may itself contain dots: "A.B.Play" gives type
        // "A.B" and operation "Play".
        const size_t dot = text.rfind('.');
        if (dot == std::string::npos) {
            context.Error(*call, "expected Type.Operation, not \"" + text + "\"");
            continue;
        }
        const TypeInfo* type = TypeRegistry::Find(text.substr(0, dot));
        if (!type) {
            context.Error(*call, fmt::format("there is no type \"{}\"", text.substr(0, dot)));
            continue;
        }
        const std::string name = text.substr(dot + 1);
        const auto overloads = type->FindOperations(name);
        if (overloads.empty()) {
            context.Error(*call,
                          fmt::format("{} has no operation \"{}\" that scenes may call", type->Name(), name));
            continue;
        }
        // The overload: by the fixed argument's form, else the one taking the event's argument, else none.
        const OperationInfo* chosen = nullptr;
        if (argument) {
            // The first overload that fits wins. A plain 3 fits Int or Float, whichever is listed
            // first; 2.5 fits Float but not Int; a quoted "3" counts as text and fits String. The
            // other kinds accept any form here, and ReadArgument rejects a wrong one afterwards.
            for (const OperationInfo* candidate : overloads) {
                if (candidate->argument == ValueKind::None) continue;
                const bool numeric = argument->IsScalar() && !argument->IsQuoted() &&
                                     !argument->Text().empty() &&
                                     (std::isdigit(static_cast<unsigned char>(argument->Text()[0])) ||
                                      argument->Text()[0] == '-');
                const bool integral = numeric && argument->Text().find_first_of(".eE") == std::string::npos;
                const bool fits =
                    (candidate->argument == ValueKind::Int && integral) ||
                    (candidate->argument == ValueKind::Float && numeric) ||
                    (candidate->argument == ValueKind::String && !numeric) ||
                    (candidate->argument != ValueKind::Int && candidate->argument != ValueKind::Float &&
                     candidate->argument != ValueKind::String);
                if (fits) {
                    chosen = candidate;
                    break;
                }
            }
            if (!chosen) {
                context.Error(*argument,
                              fmt::format("no overload of {}.{} takes this argument", type->Name(), name));
                continue;
            }
        } else {
            // The kinds must match exactly: an event that passes an Int does not select a Float
            // overload. Without a match, an overload with no argument is taken, and failing that
            // the call is an error.
            for (const OperationInfo* candidate : overloads) {
                if (passedKind != ValueKind::None && candidate->argument == passedKind) chosen = candidate;
            }
            if (!chosen) {
                for (const OperationInfo* candidate : overloads) {
                    if (candidate->argument == ValueKind::None) chosen = candidate;
                }
            }
            if (!chosen) {
                context.Error(*call, fmt::format("{}.{} needs an argument (`arg:`)", type->Name(), name));
                continue;
            }
        }
        SceneBinding& binding = bindings[i];
        binding.type = type;
        binding.operation = chosen;
        binding.where = entry.Where();
        binding.fixedArgument = argument != nullptr;
        if (argument && chosen->argument == ValueKind::Object) {
            // Objects named as arguments may be built after this binding: resolve with the references.
            const ContentNode argumentNode = *argument;
            // The node is captured by value, and the slot is looked up by index when the step
            // runs.
            context.Defer([&bindings, i, argumentNode, from, &context] {
                ReadArgument(argumentNode, ValueKind::Object, *bindings[i].operation, context, from,
                             bindings[i].argument);
            });
        } else if (argument &&
                   !ReadArgument(*argument, chosen->argument, *chosen, context, from, binding.argument)) {
            // The operation is already set but the target stays empty, so invoking this slot logs
            // an error instead of calling anything. The same holds for an entry without a target.
            continue;
        }
        if (!target) {
            context.Error(entry, "a call needs `target: PATH` (\".\" for its own object)");
            continue;
        }
        const ContentNode targetNode = *target;
        // An asset type is resolved directly as the target. For any other type the path names a
        // GameObject, and the component is looked up on it later.
        const TypeInfo* wanted = type->GetKind() == TypeInfo::Kind::Asset ? type : &TypeOf<GameObject>();
        context.Defer([&bindings, i, targetNode, from, wanted, &context] {
            bindings[i].target = Ref<Object>(context.Resolve(targetNode, from, *wanted));
            if (bindings[i].target && wanted == &TypeOf<GameObject>()) {
                auto* object = static_cast<GameObject*>(bindings[i].target.Get());
                // This check only reports early, while the content position is known. The target
                // stays bound, and InvokeBinding looks for the component again.
                if (!bindings[i].type->IsA(TypeOf<GameObject>()) &&
                    !object->GetComponent(*bindings[i].type)) {
                    context.Error(targetNode, fmt::format("{} has no {} to call", object->Path(),
                                                          bindings[i].type->Name()));
                }
            }
        });
    }
}

void InvokeBinding(const SceneBinding& binding, const Value& passed) {
    if (!binding.operation) return;
    Object* target = binding.target.Get();
    if (!target) {
        Log::Error(fmt::format("A scene event calls {}.{} on an object that is missing or destroyed ({})",
                               binding.type->Name(), binding.operation->name, binding.where));
        return;
    }
    Object* receiver = target;
    // The component is looked up at each call, not stored, so one added after loading is found. An
    // asset target fails the cast and is itself the receiver, as is a GameObject when the
    // operation belongs to its own type.
    if (auto* object = dynamic_cast<GameObject*>(target);
        object && !binding.type->IsA(TypeOf<GameObject>())) {
        receiver = object->GetComponent(*binding.type);
        if (!receiver) {
            Log::Error(fmt::format("A scene event calls {}.{} but the object has none ({})",
                                   binding.type->Name(), binding.operation->name, binding.where),
                       object);
            return;
        }
    }
    // A fixed argument takes precedence over whatever the event passes.
    const Value& argument = binding.fixedArgument ? binding.argument : passed;
    binding.operation->call(receiver, argument);
}

void CopyBindings(std::vector<SceneBinding>& destination, const std::vector<SceneBinding>& source,
                  CopyContext& context) {
    // The plain copy carries over type, operation, fixed flag and position. Only object ids need
    // more work: the target, and an argument that holds an id, are replaced by what the context
    // maps them to.
    destination = source;
    for (size_t i = 0; i < source.size(); ++i) {
        destination[i].target = Ref<Object>(FindObject(context.Remap(source[i].target.Id())));
        if (const ObjectId* id = source[i].argument.As<ObjectId>())
            destination[i].argument = context.Remap(*id);
    }
}

}  // namespace engine::detail
