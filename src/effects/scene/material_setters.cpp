/*
 * Replaces materials on mesh renderers and shifts their main texture by random amounts. The pan
 * setters work on copies, so the original material keeps its offset. Two of them make their copies
 * on the first run and keep them in a list, and later runs just draw new pans for that list; the
 * indexed one makes a fresh copy each time. Random draws come from the current world's generator,
 * and each setter can run by itself on enabling or through Execute.
 */
#include "effects/scene/material_setters.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

namespace {

engine::Random& Dice() { return engine::World::Current().GetRandom(); }

engine::Ref<engine::Material> CopyOf(const engine::Material& material) {
    // The world creates the asset from the copy, and the callers hold it by reference.
    return &engine::World::Current().CreateAsset<engine::Material>(material.Copy());
}

void SetPan(engine::Material& material, engine::Vector2 offset) {
    // The offset is set, not added, so repeated runs don't accumulate.
    material.SetTextureOffset("_MainTex", offset);
}

// Distinct steps for the instances, drawn without putting back; an empty pool is filled again.
void PanDistinct(const std::vector<engine::Ref<engine::Material>>& instances, engine::Vector2 offsetVector,
                 int range) {
    std::vector<int> pool;
    for (const engine::Ref<engine::Material>& instance : instances) {
        // Leaving early here also avoids a division by zero below and a draw from an empty pool.
        if (range <= 0) {
            SetPan(*instance, engine::Vector2(0.0f));
            continue;
        }
        // With a range of 4 and 6 instances, the first four take steps 0 to 3 in random order,
        // then the pool is refilled and the last two take different steps from it.
        if (pool.empty()) {
            for (int k = 0; k < range; ++k) pool.push_back(k);
        }
        const int at = Dice().Range(0, static_cast<int>(pool.size()));
        const int k = pool[static_cast<size_t>(at)];
        pool.erase(pool.begin() + at);
        // Step 4 of 16 with the vector (0, 1) gives (0, 0.25). The highest step is range - 1, so
        // the full vector is never reached.
        SetPan(*instance, offsetVector * static_cast<float>(k) / static_cast<float>(range));
    }
}

void PutInSlot(engine::MeshRenderer& renderer, int index, const engine::Ref<engine::Material>& material) {
    std::vector<engine::Ref<engine::Material>>& slots = renderer.Materials();
    // Materials() is taken by reference, so the assignment changes the renderer's own list. An
    // index outside it is ignored, and the list never grows.
    if (index >= 0 && index < static_cast<int>(slots.size())) slots[static_cast<size_t>(index)] = material;
}

std::vector<engine::Ref<engine::MeshRenderer>> RenderersBelow(const engine::GameObject& object) {
    std::vector<engine::Ref<engine::MeshRenderer>> found;
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        found.emplace_back(renderer);
    }
    return found;
}

}  // namespace

DESCRIBE(SetMaterialInstancesRandomPan, engine::Component) {
    FIELDS(RendererList, ExecuteOnEnable, _materialInstanceList, OffsetVector, OffsetVectorRange);
    OPERATIONS(Execute);
}

void SetMaterialInstancesRandomPan::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void SetMaterialInstancesRandomPan::Execute() {
    // Instances are made while the list is empty, so a renderer added to RendererList after that
    // gets none. Each listed renderer must have a material to copy.
    if (_materialInstanceList.empty()) {
        for (const engine::Ref<engine::MeshRenderer>& renderer : RendererList) {
            const engine::Ref<engine::Material> instance = CopyOf(*renderer->Material());
            renderer->SetMaterial(instance);
            _materialInstanceList.push_back(instance);
        }
    }
    PanDistinct(_materialInstanceList, OffsetVector, OffsetVectorRange);
}

void SetMaterialInstancesRandomPan::AuthoringReset() {
    // A list that is already filled is kept.
    if (RendererList.empty()) RendererList = RenderersBelow(GetGameObject());
}

DESCRIBE_RECORD(SetMaterialInstancesRandomPanIndexed::RendererData) { FIELDS(Renderer, Index); }

DESCRIBE(SetMaterialInstancesRandomPanIndexed, engine::Component) {
    FIELDS(RendererDataList, ExecuteOnEnable, OffsetVector, OffsetVectorRange);
    OPERATIONS(Execute);
}

void SetMaterialInstancesRandomPanIndexed::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void SetMaterialInstancesRandomPanIndexed::Execute() {
    if (RendererDataList.empty()) return;
    const RendererData& first = RendererDataList.front();
    const auto& slots = first.Renderer->Materials();
    // The first entry supplies the material for all, so a bad index there stops the run even if
    // other entries are valid.
    if (first.Index < 0 || first.Index >= static_cast<int>(slots.size())) return;
    // The copy is taken before the loop below overwrites this slot. On a second run the slot holds
    // the previous copy, whose pan is then replaced.
    const engine::Ref<engine::Material> copy = CopyOf(*slots[static_cast<size_t>(first.Index)]);
    const float range = static_cast<float>(OffsetVectorRange);
    // The draw is a float, so the pan can fall between steps: 2.5 of 16 with (0, 1) gives about
    // (0, 0.156).
    const float r = range > 0.0f ? Dice().Range(0.0f, range) : 0.0f;
    SetPan(*copy, range > 0.0f ? OffsetVector * r / range : engine::Vector2(0.0f));
    for (const RendererData& entry : RendererDataList) PutInSlot(*entry.Renderer, entry.Index, copy);
}

DESCRIBE_RECORD(SetMaterialInstancesRandomPanSharedRenderer::RendererData) { FIELDS(RendererList); }

DESCRIBE(SetMaterialInstancesRandomPanSharedRenderer, engine::Component) {
    FIELDS(RendererList, ExecuteOnEnable, _materialInstanceList, OffsetVector, OffsetVectorRange);
    OPERATIONS(Execute);
}

void SetMaterialInstancesRandomPanSharedRenderer::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void SetMaterialInstancesRandomPanSharedRenderer::Execute() {
    if (_materialInstanceList.empty()) {
        for (const RendererData& group : RendererList) {
            // Skipping empty groups keeps front() valid. It also means that instance positions
            // needn't match group positions: groups A, empty, C give two instances.
            if (group.RendererList.empty()) continue;
            // The first renderer's material is the source for the whole group; whatever the others
            // had is replaced.
            const engine::Ref<engine::Material> instance = CopyOf(*group.RendererList.front()->Material());
            for (const engine::Ref<engine::MeshRenderer>& renderer : group.RendererList)
                renderer->SetMaterial(instance);
            _materialInstanceList.push_back(instance);
        }
    }
    PanDistinct(_materialInstanceList, OffsetVector, OffsetVectorRange);
}

DESCRIBE(SetMaterialsToRenderersEffect, engine::Component) {
    FIELDS(ExecuteOnEnable, MaterialList, RendererList);
    OPERATIONS(Execute);
}

void SetMaterialsToRenderersEffect::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void SetMaterialsToRenderersEffect::Execute() {
    // The whole list is assigned, so a renderer's slot count becomes that of MaterialList, and an
    // empty list clears its slots. The references are copied, not the materials, so all renderers
    // share them.
    for (const engine::Ref<engine::MeshRenderer>& renderer : RendererList)
        renderer->Materials() = MaterialList;
}

void SetMaterialsToRenderersEffect::AuthoringReset() {
    if (RendererList.empty()) RendererList = RenderersBelow(GetGameObject());
}

DESCRIBE_RECORD(SetRandomMaterialIndexed::RendererData) { FIELDS(Renderer, Index); }

DESCRIBE(SetRandomMaterialIndexed, engine::Component) {
    FIELDS(RendererDataList, MaterialList, ExecuteOnEnable);
    OPERATIONS(Execute);
}

void SetRandomMaterialIndexed::Enabled() {
    if (ExecuteOnEnable) Execute();
}

void SetRandomMaterialIndexed::Execute() {
    if (MaterialList.empty()) return;
    // Drawn once before the loop, so every entry gets the same material. The empty check above
    // ensures there is an index to draw.
    const int pick = Dice().Range(0, static_cast<int>(MaterialList.size()));
    for (const RendererData& entry : RendererDataList) {
        PutInSlot(*entry.Renderer, entry.Index, MaterialList[static_cast<size_t>(pick)]);
    }
}
