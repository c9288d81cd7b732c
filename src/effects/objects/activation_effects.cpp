/*
 * Switches lists of scene objects or behaviours on and off, either all alike, each flipped, or by
 * random choice. The first two components act only when called, with their on and off methods
 * passing through the overload that takes a bool. The random ones can choose on enabling, and they
 * also switch off what was not chosen. Empty entries in the lists are skipped.
 */
#include "effects/objects/activation_effects.h"

#include <algorithm>
#include <numeric>

#include "core/utilities/list_utility_qel.h"
#include "core/utilities/vector_utility_qel.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"

DESCRIBE(GameObjectActivateEffect, engine::Component) {
    FIELDS(GameObjectList);
    // The method has two overloads, so each is registered with its signature to tell them apart.
    OVERLOAD(SetActive, void());
    OVERLOAD(SetActive, void(bool));
    OPERATIONS(SetInactive, ToggleActive);
}

void GameObjectActivateEffect::SetActive() { SetActive(true); }

void GameObjectActivateEffect::SetInactive() { SetActive(false); }

void GameObjectActivateEffect::SetActive(bool value) {
    for (const auto& object : GameObjectList)
        if (object) object->SetActive(value);
}

void GameObjectActivateEffect::ToggleActive() {
    // Each object is flipped from its own state, so a mixed list stays mixed.
    for (const auto& object : GameObjectList)
        if (object) object->SetActive(!object->ActiveSelf());
}

DESCRIBE(BehaviourEnableEffect, engine::Component) {
    FIELDS(BehaviourList);
    OVERLOAD(SetEnabled, void());
    OVERLOAD(SetEnabled, void(bool));
    OPERATIONS(SetDisabled, ToggleEnabled);
}

void BehaviourEnableEffect::SetEnabled() { SetEnabled(true); }

void BehaviourEnableEffect::SetDisabled() { SetEnabled(false); }

void BehaviourEnableEffect::SetEnabled(bool value) {
    for (const auto& behaviour : BehaviourList)
        if (behaviour) behaviour->SetIsEnabled(value);
}

void BehaviourEnableEffect::ToggleEnabled() {
    for (const auto& behaviour : BehaviourList)
        if (behaviour) behaviour->SetIsEnabled(!behaviour->IsEnabled());
}

DESCRIBE(EnableRandomObject, engine::Component) {
    FIELDS(ExecuteOnEnable, GameObjectList, EnabledObject);
    OPERATIONS(Execute);
}

void EnableRandomObject::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void EnableRandomObject::Execute() {
    const int count = static_cast<int>(GameObjectList.size());
    // With an empty list EnabledObject keeps its previous value.
    if (count == 0) return;
    const int chosen = engine::World::Current().GetRandom().Range(0, count);
    // The chosen entry may be null; EnabledObject is then null and the loop below only switches
    // the others off.
    EnabledObject = GameObjectList[static_cast<size_t>(chosen)];
    for (int i = 0; i < count; ++i)
        if (const auto& object = GameObjectList[static_cast<size_t>(i)]) object->SetActive(i == chosen);
}

DESCRIBE(EnableRandomObjectCount, engine::Component) { FIELDS(CountToEnable, ObjectList); }

void EnableRandomObjectCount::Enabled() {
    // Everything is switched off first, so a choice from an earlier enabling does not add to the
    // new one.
    for (const auto& object : ObjectList)
        if (object) object->SetActive(false);
    std::vector<int> indices(ObjectList.size());
    // The pool holds indices rather than objects, and a drawn index is removed, so no list slot is
    // picked twice. With four slots, drawing 2 from 0, 1, 2, 3 leaves 0, 1, 3.
    std::iota(indices.begin(), indices.end(), 0);
    // The cap keeps the draws from outrunning the pool when the requested count exceeds the list.
    const int n = std::min(VectorUtilityQel::Random(CountToEnable, true), static_cast<int>(indices.size()));
    for (int i = 0; i < n; ++i) {
        const auto& object =
            ObjectList[static_cast<size_t>(ListUtilityQel::RemoveAtRandomIndexAndReturn(indices))];
        // A null entry still uses up its draw, so fewer than n objects may end up active.
        if (object) object->SetActive(true);
    }
}
