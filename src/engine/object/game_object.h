// A scene object: a name, a transform, components and children.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref/ref.h"
#include "engine/reflect/type.h"

namespace engine {

class Component;
class Scene;
class Transform;

class GameObject final : public Object {
public:
    static void Describe(Type<GameObject>& type);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor; independent of whether its callbacks have run yet.
    bool ActiveInHierarchy() const;
    // Runs the created and enabled (or disabled) callbacks of the subtree before it returns.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // A template kept for copying: never in a scene, never called back.
    bool IsPrototype() const { return _prototype; }

    std::span<Component* const> Components() const { return _components; }
    // Adds a component of any described type; created and enabled run before it returns.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    // Searches match subclasses and interfaces, in component order; parts being destroyed are skipped.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    Component* GetComponent(const TypeInfo& type) const;

    // Calls the operation of that name on every component that has one; no receiver is needed.
    void SendMessage(std::string_view operation, const Value& argument = {});
    // The same for the object and all its descendants, depth first.
    void BroadcastMessage(std::string_view operation, const Value& argument = {});

private:
    friend class WorldBase;
    friend class Content;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string _name;
    Transform* _transform = nullptr;
    std::vector<Component*> _components;  // [0] is the transform
    Scene* _scene = nullptr;
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _prototype = false;
};

}  // namespace engine

#include "engine/object/component.h"
#include "engine/object/transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponent() const {
    for (Component* component : _components) {
        if (component->IsDestroying()) continue;
        if (T* typed = dynamic_cast<T*>(component)) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (Component* component : _components) {
        if (component->IsDestroying()) continue;
        if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (IsDestroying() || (!includeInactive && !_activeSelf)) return;
    for (Component* component : _components) {
        if (component->IsDestroying()) continue;
        if (T* typed = dynamic_cast<T*>(component)) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (Transform* child : _transform->Children()) {
        child->GetGameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) return found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = _transform; at; at = at->Parent()) {
        const GameObject& object = at->GetGameObject();
        if (!includeInactive && !object.ActiveInHierarchy()) continue;
        if (T* found = object.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

// A component parameter given an object receives that object's component, and the reverse.
template <class Plain>
Plain* AdaptObjectArgument(Object* object) {
    if constexpr (std::is_base_of_v<Component, Plain> || std::is_abstract_v<Plain>) {
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) return gameObject->GetComponent<Plain>();
        if (auto* component = dynamic_cast<Component*>(object)) {
            return component->GetGameObject().template GetComponent<Plain>();
        }
    } else if constexpr (std::is_same_v<Plain, GameObject>) {
        if (auto* component = dynamic_cast<Component*>(object)) return &component->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine
