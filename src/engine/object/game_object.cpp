/*
 * Answers for an object's place and activity in the hierarchy and delivers messages to its
 * components by operation name. Path and activity are worked out by climbing the parents on each
 * call, so no stored copy has to follow a change above.
 */
#include "engine/object/game_object.h"

#include "engine/log/log.h"
#include "engine/object/world_base.h"

namespace engine {

DESCRIBE(GameObject, Object) { OPERATIONS(SetActive); }

std::string GameObject::Path() const {
    std::string path = _name;
    // Climbs from the parent up, putting each name in front: "Hand" becomes "Arm/Hand", then
    // "Body/Arm/Hand".
    for (const Transform* at = _transform ? _transform->Parent() : nullptr; at; at = at->Parent()) {
        path.insert(0, "/").insert(0, at->GetGameObject().Name());
    }
    return path;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* at = _transform; at; at = at->Parent()) {
        if (!at->GetGameObject()._activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Taken before the flag changes, so the lifecycle can compare: under an inactive parent both
    // states are false and no callback runs.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    if (!_prototype) WorldBase::Current().GetLifecycle().ActivationChanged(*this, wasActive);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("layer {} is outside 0..31", layer));
    _layer = layer;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    return WorldBase::Current().AddComponent(*this, type);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (Component* component : _components) {
        if (!component->IsDestroying() && component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

void GameObject::SendMessage(std::string_view operation, const Value& argument) {
    WorldBase& world = WorldBase::Current();
    // Walks a copy, so an operation that changes the object's component list does not upset the
    // loop.
    for (Component* component : std::vector<Component*>(_components)) {
        if (component->IsDestroying()) continue;
        // The first operation that fits is the only one called on a component. An empty message
        // fits only operations without an argument; an Int also fits a Float parameter, but a
        // Float does not fit an Int one.
        for (const OperationInfo* info : component->GetType().FindOperations(operation)) {
            const bool fits = argument.IsNone() ? info->argument == ValueKind::None
                                                : info->argument == argument.Kind() ||
                                                      (info->argument == ValueKind::Float &&
                                                       argument.Kind() == ValueKind::Int);
            if (!fits) continue;
            world.Guard(component, [&] { info->call(static_cast<Object*>(component), argument); });
            break;
        }
    }
}

void GameObject::BroadcastMessage(std::string_view operation, const Value& argument) {
    // The object's own receivers may destroy it; the ref then turns null and the children are left
    // alone.
    Ref<GameObject> self(this);
    SendMessage(operation, argument);
    if (!self) return;
    for (Transform* child : std::vector<Transform*>(_transform->Children())) {
        child->GetGameObject().BroadcastMessage(operation, argument);
    }
}

}  // namespace engine
