/*
 * Hands out copies of materials and takes them back, with one pool per original in a map. Getting
 * a copy removes it from its pool, so a free list holds only copies that have been returned.
 */
#include "core/services/material_pool_controller.h"

#include "engine/object/ref_serializer.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(MaterialPoolData) { FIELDS(OriginalMaterial, FreeMaterialList); }

DESCRIBE(MaterialPoolController, engine::Component) { FIELDS(MaterialList); }

void MaterialPoolController::Enabled() {
    for (const auto& original : MaterialList) PoolOf(original);
}

MaterialPoolData& MaterialPoolController::PoolOf(engine::Ref<engine::Material> original) {
    // An existing pool is left as it is, so enabling the component again keeps the copies already
    // returned. The reference handed back stays valid when other pools are added, as unordered_map
    // does not move its elements.
    auto [entry, made] = _materialToPooledMaterialDict.try_emplace(original);
    if (made) entry->second.OriginalMaterial = original;
    return entry->second;
}

engine::Ref<engine::Material> MaterialPoolController::GetFreeMaterial(
    engine::Ref<engine::Material> original) {
    MaterialPoolData& pool = PoolOf(original);
    if (!pool.FreeMaterialList.empty()) {
        // Taken from the front while returns go to the back, so the copy that has waited longest
        // is reused first.
        const engine::Ref<engine::Material> free = pool.FreeMaterialList.front();
        pool.FreeMaterialList.erase(pool.FreeMaterialList.begin());
        return free;
    }
    engine::Material& copy = engine::World::Current().CreateAsset<engine::Material>(original->Copy());
    // The copy carries the original's name.
    copy.SetName(original->Name());
    return copy;
}

void MaterialPoolController::ReturnUsedMaterial(engine::Ref<engine::Material> original,
                                                engine::Ref<engine::Material> used) {
    PoolOf(original).FreeMaterialList.push_back(used);
}

void MaterialPoolController::Destroyed() {
    for (auto& [original, pool] : _materialToPooledMaterialDict) {
        // Only free copies are destroyed; those handed out are in no list and stay with their
        // users.
        for (const auto& material : pool.FreeMaterialList) {
            if (material) engine::World::Current().Destroy(material.Get());
        }
        pool.FreeMaterialList.clear();
    }
    _materialToPooledMaterialDict.clear();
}
