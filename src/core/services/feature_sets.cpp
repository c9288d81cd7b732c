/*
 * Keeps one selected feature set and tells the scene about it. Selecting an index rebuilds the
 * merged key/value list from the default set and the selected one, then raises the change event
 * with that list. Follower components take the current list once when they begin to follow and
 * then listen for changes, each reacting only to pairs whose key equals its own ID. One kind of
 * follower switches objects on and off, the other swaps renderer materials.
 */
#include "core/services/feature_sets.h"

#include <algorithm>
#include <unordered_map>

#include "core/utilities/scene_singleton.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/input/key_serializer.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(StringPair) { FIELDS(Key, Value); }

DESCRIBE_RECORD(FeatureSetData) { FIELDS(FeatureID, KeyValueList); }

DESCRIBE(FeatureSetDataManager, engine::DataAsset) { FIELDS(DefaultFeatureSet, FeatureSetDataList); }

DESCRIBE(FeatureSetRuntimeManager, engine::Component) {
    FIELDS(FeatureSetDataManager, _currentFeatureSetIndex);
    OPERATIONS(SetCurrentFeatureSetIndex, Initialize, SetDefaultFeatureSet, SetNextFeatureSet,
               SetPreviousFeatureSet);
}

FeatureSetRuntimeManager* FeatureSetRuntimeManager::Instance() {
    // A stored manager is returned untouched, so asking for it keeps the set selected so far.
    if (FeatureSetRuntimeManager* stored = CachedSceneSingleton<FeatureSetRuntimeManager>()) return stored;
    FeatureSetRuntimeManager* found = FindSceneSingleton<FeatureSetRuntimeManager>();
    // Selecting the default here fills the merged list before the caller can read it, even if the
    // manager's own creation step has not run yet.
    if (found) found->SetCurrentFeatureSetIndex(-1);
    return found;
}

FeatureSetRuntimeManager* FeatureSetRuntimeManager::RawInstance() {
    return CachedSceneSingleton<FeatureSetRuntimeManager>();
}

void FeatureSetRuntimeManager::Created() {
    // A manager already stored by an earlier lookup was reset there, and a second manager in the
    // scene must not replace the stored one.
    if (CachedSceneSingleton<FeatureSetRuntimeManager>()) return;
    StoreSceneSingleton(this);
    SetCurrentFeatureSetIndex(-1);
}

int FeatureSetRuntimeManager::SetCount() const {
    // Without a data asset the count is 0, so -1 is the only index the setter accepts.
    return FeatureSetDataManager ? static_cast<int>(FeatureSetDataManager->FeatureSetDataList.size()) : 0;
}

void FeatureSetRuntimeManager::SetCurrentFeatureSetIndex(int index) {
    // An index outside the sets would leave the cycling operations without a way back to the default.
    if (index < -1 || index >= SetCount()) return;
    // The order matters: the merge reads the new index, and the event carries the list the merge
    // has just built. Selecting the current index again still rebuilds the list and notifies the
    // listeners.
    _currentFeatureSetIndex = index;
    Merge();
    OnFeatureSetChanged.Invoke(CurrentFeatureList);
}

const FeatureSetData* FeatureSetRuntimeManager::CurrentFeatureSet() const {
    if (!FeatureSetDataManager) return nullptr;
    if (_currentFeatureSetIndex < 0) return &FeatureSetDataManager->DefaultFeatureSet;
    // The index is tested against the list as it is now, since the data asset can be exchanged or
    // shortened after the selection.
    if (_currentFeatureSetIndex >= SetCount()) return nullptr;
    return &FeatureSetDataManager->FeatureSetDataList[_currentFeatureSetIndex];
}

void FeatureSetRuntimeManager::Merge() {
    CurrentFeatureList.clear();
    if (!FeatureSetDataManager) return;
    const std::vector<StringPair>& defaults = FeatureSetDataManager->DefaultFeatureSet.KeyValueList;
    const FeatureSetData* selected = _currentFeatureSetIndex < 0 ? nullptr : CurrentFeatureSet();
    // Reached for index -1 and for an index that no longer fits the list; both yield the defaults
    // alone.
    if (!selected) {
        CurrentFeatureList = defaults;
        return;
    }
    // Maps each default key to its place in the merged list, so an override replaces the value and
    // keeps the order. Defaults A=1, B=2 with a selected set B=3, C=4 give A=1, B=3, C=4.
    std::unordered_map<std::string, size_t> positions;
    for (const StringPair& pair : defaults) {
        // The insertion fails for a key already seen, so the first of several equal default keys
        // is the one kept.
        if (positions.try_emplace(pair.Key, CurrentFeatureList.size()).second)
            CurrentFeatureList.push_back(pair);
    }
    for (const StringPair& pair : selected->KeyValueList) {
        if (const auto found = positions.find(pair.Key); found != positions.end()) {
            CurrentFeatureList[found->second].Value = pair.Value;
        } else {
            CurrentFeatureList.push_back(pair);
        }
    }
}

void FeatureSetRuntimeManager::Initialize() { SetCurrentFeatureSetIndex(-1); }

void FeatureSetRuntimeManager::SetDefaultFeatureSet() { SetCurrentFeatureSetIndex(-1); }

void FeatureSetRuntimeManager::SetNextFeatureSet() {
    const int next = _currentFeatureSetIndex + 1;
    // With three sets the cycle runs -1, 0, 1, 2 and back to -1. With none, next is 0, which
    // equals the count, so the default stays selected.
    SetCurrentFeatureSetIndex(next == SetCount() ? -1 : next);
}

void FeatureSetRuntimeManager::SetPreviousFeatureSet() {
    // Stepping back from the default goes to the last set, 2 of three; from 0 it reaches -1, the
    // default. With no sets the count minus one is again -1.
    SetCurrentFeatureSetIndex(_currentFeatureSetIndex == -1 ? SetCount() - 1 : _currentFeatureSetIndex - 1);
}

DESCRIBE(FeatureSetBehaviourBase, engine::Component) { FIELDS(SetupMode); }

void FeatureSetBehaviourBase::Follow() {
    FeatureSetRuntimeManager* manager = FeatureSetRuntimeManager::Instance();
    if (!manager) return;
    // The event is raised only on a selection, so the current list is handed over directly;
    // otherwise the follower would stay unset until the next change.
    OnFeatureSetChanged(manager->CurrentFeatureList);
    manager->OnFeatureSetChanged.AddListener(this, &FeatureSetBehaviourBase::OnFeatureSetChanged);
}

void FeatureSetBehaviourBase::Started() {
    if (SetupMode == SetupType::Start) Follow();
}

void FeatureSetBehaviourBase::Enabled() {
    if (SetupMode == SetupType::EnableDisable) Follow();
}

void FeatureSetBehaviourBase::Disabled() {
    // In Start mode the subscription is made once and outlasts disabling, so only the
    // EnableDisable mode pairs each enabling with a removal.
    if (SetupMode != SetupType::EnableDisable) return;
    // Uses the stored manager only: a search here could find another one and reset it to the
    // default set while objects are being switched off.
    if (FeatureSetRuntimeManager* manager = FeatureSetRuntimeManager::RawInstance()) {
        manager->OnFeatureSetChanged.RemoveListener(this, &FeatureSetBehaviourBase::OnFeatureSetChanged);
    }
}

DESCRIBE_RECORD(GameObjectFeatureData) { FIELDS(GameObjectsToActivateList, GameObjectsToDeactivateList); }

DESCRIBE_RECORD(GameObjectFeatureDataSet) { FIELDS(FeatureValue, FeatureData); }

DESCRIBE(GameObjectFeatureSetBehaviour, FeatureSetBehaviourBase) { FIELDS(FeatureID, FeatureDataSetList); }

void GameObjectFeatureSetBehaviour::OnFeatureSetChanged(std::vector<StringPair> featureSet) {
    for (const StringPair& pair : featureSet) {
        if (pair.Key != FeatureID) continue;
        for (const GameObjectFeatureDataSet& set : FeatureDataSetList) {
            // Every set is visited, not just the matching one, so the sets that do not match are
            // reversed: their activation objects go off and their deactivation objects on. An
            // object listed by several sets ends in the state the last of them gives.
            const bool positive = set.FeatureValue == pair.Value;
            for (const auto& object : set.FeatureData.GameObjectsToActivateList) {
                if (object) object->SetActive(positive);
            }
            for (const auto& object : set.FeatureData.GameObjectsToDeactivateList) {
                if (object) object->SetActive(!positive);
            }
        }
    }
}

DESCRIBE_RECORD(MaterialChangeFeatureData) { FIELDS(MaterialList); }

DESCRIBE_RECORD(MaterialChangeFeatureDataSet) { FIELDS(FeatureValue, FeatureData); }

DESCRIBE(MaterialChangeFeatureSetBehaviour, FeatureSetBehaviourBase) {
    FIELDS(FeatureID, FeatureDataSetList);
}

namespace {
// Repaints one renderer's shared (first) material when it holds a slot of the map.
void SwapShared(std::vector<engine::Ref<engine::Material>>& materials,
                const std::unordered_map<const engine::Material*, size_t>& slots,
                const std::vector<engine::Ref<engine::Material>>& chosen) {
    if (materials.empty()) return;
    // An empty first material finds no slot, because null materials are never entered in the map.
    const auto slot = slots.find(materials.front().Get());
    if (slot == slots.end() || slot->second >= chosen.size()) return;
    // The list is the renderer's own, taken by reference, so this assignment repaints it.
    materials.front() = chosen[slot->second];
}
}  // namespace

void MaterialChangeFeatureSetBehaviour::OnFeatureSetChanged(std::vector<StringPair> featureSet) {
    for (const StringPair& pair : featureSet) {
        if (pair.Key != FeatureID) continue;
        const auto chosen = std::find_if(FeatureDataSetList.begin(), FeatureDataSetList.end(),
                                         [&](const auto& set) { return set.FeatureValue == pair.Value; });
        // A value that no set names leaves the renderers as they are.
        if (chosen == FeatureDataSetList.end()) continue;
        // Slots are gathered from all sets, because a renderer may carry the material of whichever
        // set was applied before. With lists R0, R1 and B0, B1, a renderer holding R1 maps to slot
        // 1 and gets B1 when the second set is chosen.
        std::unordered_map<const engine::Material*, size_t> slots;
        for (const MaterialChangeFeatureDataSet& set : FeatureDataSetList) {
            const auto& list = set.FeatureData.MaterialList;
            for (size_t i = 0; i < list.size(); ++i) {
                // A material listed at several positions keeps the first slot met, in set order.
                if (const engine::Material* material = list[i].Get()) slots.try_emplace(material, i);
            }
        }
        const auto& materials = chosen->FeatureData.MaterialList;
        for (engine::MeshRenderer* renderer : engine::FindAll<engine::MeshRenderer>()) {
            SwapShared(renderer->Materials(), slots, materials);
        }
        for (engine::SkinnedMeshRenderer* renderer : engine::FindAll<engine::SkinnedMeshRenderer>()) {
            SwapShared(renderer->Materials(), slots, materials);
        }
    }
}

DESCRIBE(FeatureSetRuntimeManagerTestBridge, engine::Component) {
    FIELDS(FeatureSetRuntimeManager, UseComboKeyForActivation, ComboKeyForActivation, DefaultFeatureSetKey,
           PreviousFeatureSetKey, NextFeatureSetKey);
}

void FeatureSetRuntimeManagerTestBridge::AuthoringReset() {
    if (!FeatureSetRuntimeManager)
        FeatureSetRuntimeManager = GetGameObject().GetComponent<::FeatureSetRuntimeManager>();
}

bool FeatureSetRuntimeManagerTestBridge::IsComboKeyValid() const {
    // When no combo key is demanded, the answer is true without consulting the input.
    return !UseComboKeyForActivation || engine::World::Current().GetInput().KeyHeld(ComboKeyForActivation);
}
