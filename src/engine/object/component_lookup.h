// Component look-ups by described type for the engine's hot walks. A dynamic_cast that fails compares
// type names as strings, once per component looked at; these follow the described type's base chain
// instead. T must be a described component class: every component's type is its own described one.
#pragma once

#include <type_traits>

#include "engine/object/game_object.h"
#include "engine/reflect/type.h"

namespace engine {

// As dynamic_cast<T*>: the component when it is a T (or derived), else null; null gives null.
template <class T, class C>
T* DescribedCast(C* component) {
    if (!component || !component->GetType().IsA(TypeOf<std::remove_const_t<T>>())) return nullptr;
    return static_cast<T*>(component);
}

// The object's first component of type T (or derived) that is not being destroyed; as GetComponent<T>.
template <class T>
T* FindComponent(const GameObject& object) {
    const TypeInfo& type = TypeOf<T>();
    for (Component* component : object.Components()) {
        if (!component->IsDestroying() && component->GetType().IsA(type)) return static_cast<T*>(component);
    }
    return nullptr;
}

// Calls visit(T&) for each such component in order, as a loop over GetComponents<T>() would, without
// building the list; a visit returning false ends the walk. Returns false when a visit ended it.
template <class T, class Visit>
bool EachComponent(const GameObject& object, Visit&& visit) {
    const TypeInfo& type = TypeOf<T>();
    for (Component* component : object.Components()) {
        if (component->IsDestroying() || !component->GetType().IsA(type)) continue;
        if (!visit(*static_cast<T*>(component))) return false;
    }
    return true;
}

}  // namespace engine
