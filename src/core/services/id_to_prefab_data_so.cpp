/*
 * Resolves an ID to a template by scanning the list in order.
 */
#include "core/services/id_to_prefab_data_so.h"

#include "engine/object/ref_serializer.h"

DESCRIBE_RECORD(IDPrefab) { FIELDS(ID, Prefab); }

DESCRIBE(IDToPrefabDataSO, engine::DataAsset) { FIELDS(List); }

engine::GameObject* IDToPrefabDataSO::GetPrefabForID(const std::string& id) const {
    // Checked first because the fallback below reads the front element, which an empty vector does
    // not have.
    if (List.empty()) return nullptr;
    for (const IDPrefab& entry : List) {
        if (entry.ID == id) return entry.Prefab.Get();
    }
    return List.front().Prefab.Get();
}
