#include "effects/materials/material_swap_effects.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/object/ref_serializer.h"
#include "engine/world/world.h"

namespace {

bool InRange(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

float Step(float length, int range) {
    if (range <= 0) return 0.0f;
    const int drawn = engine::World::Current().GetRandom().Range(0, range + 1);
    return length * static_cast<float>(drawn) / static_cast<float>(range);
}

}  // namespace

DESCRIBE_RECORD(ChangeMaterialEffect::MaterialData) { FIELDS(Renderer, MaterialList); }

DESCRIBE(ChangeMaterialEffect, engine::Component) {
    FIELDS(SetIndexOnEnable, IndexOnEnable, MaterialDataList);
    OPERATIONS(ChangeMaterialToSlotIndex);
}

void ChangeMaterialEffect::MaterialData::SetToIndex(int index) {
    if (!InRange(index, MaterialList.size())) return;
    Renderer->SetMaterial(MaterialList[static_cast<size_t>(index)]);
}

void ChangeMaterialEffect::Enabled() {
    if (SetIndexOnEnable) ChangeMaterialToSlotIndex(IndexOnEnable);
}

void ChangeMaterialEffect::ChangeMaterialToSlotIndex(int index) {
    for (MaterialData& data : MaterialDataList) data.SetToIndex(index);
}

DESCRIBE(MaterialChangeByBoolEffect, engine::Component) {
    FIELDS(MaterialForTrue, MaterialForFalse, RendererList);
    OPERATIONS(Execute);
}

void MaterialChangeByBoolEffect::Execute(bool value) {
    for (const auto& renderer : RendererList)
        renderer->SetMaterial(value ? MaterialForTrue : MaterialForFalse);
}

DESCRIBE(MaterialChangeByIndexEffect, engine::Component) {
    FIELDS(MaterialList, RendererList);
    OPERATIONS(Execute);
}

void MaterialChangeByIndexEffect::Execute(int index) {
    if (!InRange(index, MaterialList.size())) return;
    for (const auto& renderer : RendererList) renderer->SetMaterial(MaterialList[static_cast<size_t>(index)]);
}

DESCRIBE(RandomMaterialsInstance, engine::Component) {
    FIELDS(Renderer, MaterialIndexList, ExecuteOnEnable, OffsetVector, BaseOffsetVector, OffsetVectorRange,
           _materialInstanceList);
    OPERATIONS(Execute);
}

void RandomMaterialsInstance::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void RandomMaterialsInstance::Execute() {
    std::vector<engine::Ref<engine::Material>> slots = Renderer->Materials();
    std::vector<engine::Ref<engine::Material>> copies;
    for (int slot : MaterialIndexList) {
        if (!InRange(slot, slots.size()) || !slots[static_cast<size_t>(slot)]) continue;
        auto& copy =
            engine::World::Current().CreateAsset<engine::Material>(slots[static_cast<size_t>(slot)]->Copy());
        slots[static_cast<size_t>(slot)] = &copy;
        copies.push_back(&copy);
    }
    for (const auto& copy : copies) {
        const engine::Vector2 offset{Step(OffsetVector.x, OffsetVectorRange.x),
                                     Step(OffsetVector.y, OffsetVectorRange.y)};
        copy->SetTextureOffset("_MainTex", BaseOffsetVector + offset);
    }
    Renderer->Materials() = slots;
    ReleaseCopies();
    _materialInstanceList = std::move(slots);
    _copies = std::move(copies);
}

void RandomMaterialsInstance::Destroyed() {
    ReleaseCopies();
    _materialInstanceList.clear();
}

void RandomMaterialsInstance::ReleaseCopies() {
    for (const auto& copy : _copies) {
        if (copy) engine::Destroy(copy.Get());
    }
    _copies.clear();
}
