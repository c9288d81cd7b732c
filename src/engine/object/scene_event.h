// SceneEvent<Args...>: calls that designers bind in content, then listeners added from code.
//
//   OnOpened:
//     - {target: Dust, call: ParticleSystem.Play}
//     - {target: Label, call: Text.SetText, arg: "Open!"}      a fixed argument
//     - {target: Counter, call: ScoreView.SetScore}            the event's own argument, passed on
//
// Bound operations are called in binding order, also on disabled components and inactive objects.
#pragma once

#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace engine {

struct SceneBinding {
    Ref<Object> target;
    const TypeInfo* type = nullptr;            // the class that declares the operation
    const OperationInfo* operation = nullptr;  // resolved when loaded
    Value argument;
    bool fixedArgument = false;
    std::string where;  // "file:line", for failures
};

namespace detail {
void InvokeBinding(const SceneBinding& binding, const Value& passed);
void ReadBindings(std::vector<SceneBinding>& bindings, const ContentNode& node, LoadContext& context,
                  ValueKind passedKind);
void CopyBindings(std::vector<SceneBinding>& destination, const std::vector<SceneBinding>& source,
                  CopyContext& context);

template <class T>
Value BoxArgument(const T& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<Plain> || (std::is_integral_v<Plain> && !std::is_same_v<Plain, bool>)) {
        return static_cast<int>(value);
    } else if constexpr (std::is_pointer_v<Plain>) {
        return value ? value->Id() : ObjectId{};
    } else if constexpr (requires { value.Id(); }) {
        return value.Id();
    } else {
        return Value(value);
    }
}
}  // namespace detail

template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1, "a scene event passes at most one argument");

public:
    void Invoke(Args... args) {
        Value passed;
        if constexpr (sizeof...(Args) == 1) passed = detail::BoxArgument(args...);
        for (const SceneBinding& binding : bindings) detail::InvokeBinding(binding, passed);
        _listeners.Raise(args...);
    }

    template <class C, class R, class... P>
    bool AddListener(C* target, R (C::*method)(P...)) {
        return _listeners.Add(target, method);
    }
    template <class C, class R, class... P>
    bool RemoveListener(C* target, R (C::*method)(P...)) {
        return _listeners.Remove(target, method);
    }
    ListenerIdentity AddListener(const Object* owner, typename Event<Args...>::Callback callback) {
        return _listeners.Add(owner, std::move(callback));
    }
    bool RemoveListener(const ListenerIdentity& identity) { return _listeners.Remove(identity); }
    // Removes the listeners added from code; authored bindings stay.
    void RemoveAllListeners() { _listeners.Clear(); }
    size_t ListenerCount() const { return bindings.size() + _listeners.Count(); }

    std::vector<SceneBinding> bindings;

private:
    Event<Args...> _listeners;
};

template <class... Args>
struct Serializer<SceneEvent<Args...>> {
    static std::string Name() {
        if constexpr (sizeof...(Args) == 0) {
            return "scene event";
        } else {
            return "scene event (" + (Serializer<std::remove_cvref_t<Args>>::Name(), ...) + ")";
        }
    }
    static constexpr ValueKind PassedKind() {
        if constexpr (sizeof...(Args) == 0) {
            return ValueKind::None;
        } else {
            return (detail::ArgumentOf<Args>::kind, ...);
        }
    }
    static void Read(SceneEvent<Args...>& value, const ContentNode& node, LoadContext& context) {
        detail::ReadBindings(value.bindings, node, context, PassedKind());
    }
    static void Copy(SceneEvent<Args...>& destination, const SceneEvent<Args...>& source,
                     CopyContext& context) {
        detail::CopyBindings(destination.bindings, source.bindings, context);
    }
    static Value Box(const SceneEvent<Args...>&) { return {}; }
    static bool Unbox(SceneEvent<Args...>&, const Value&) { return false; }
};

}  // namespace engine
