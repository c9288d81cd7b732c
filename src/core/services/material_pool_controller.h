// A pool of material copies per original material, to reuse per-object material instances.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/material.h"

// The copies of one original that were returned and are ready for reuse.
struct MaterialPoolData {
    static void Describe(engine::Type<MaterialPoolData>& type);

    engine::Ref<engine::Material> OriginalMaterial;
    std::vector<engine::Ref<engine::Material>> FreeMaterialList;
};

class MaterialPoolController : public engine::Component {
public:
    static void Describe(engine::Type<MaterialPoolController>& type);

    // The first free copy of original, taken out of its pool, or a new copy when none is free.
    engine::Ref<engine::Material> GetFreeMaterial(engine::Ref<engine::Material> original);
    // Puts a copy back into original's pool.
    void ReturnUsedMaterial(engine::Ref<engine::Material> original, engine::Ref<engine::Material> used);

    std::vector<engine::Ref<engine::Material>> MaterialList;  // originals to prepare pools for

private:
    void Enabled() override;
    void Destroyed() override;
    MaterialPoolData& PoolOf(engine::Ref<engine::Material> original);

    std::unordered_map<engine::Ref<engine::Material>, MaterialPoolData> _materialToPooledMaterialDict;
};
