/*
 * Hands the level's materials and colours to the scene's objects. The main controller's Setup
 * finds the PlimsyLevelData, then searches the world for each kind of setter and passes it the
 * matching pair. The setters hold their targets in two lists, one per side, and share the helpers
 * below to write to them. Setup has to run after the objects exist, as one added later is not
 * visited.
 */
#include "minigames/plimsy/plimsy_set_material_by_pickup_index.h"

#include "effects/particles/particle_system_utility_qel.h"
#include "effects/scene/material_setters.h"
#include "engine/log/log.h"
#include "engine/world/world.h"
#include "minigames/plimsy/plimsy_grayscale_pickup_controller.h"
#include "minigames/plimsy/plimsy_level_data.h"

DESCRIBE(PlimsySetMaterialByPickupIndexMainController, GameplayBehaviourBase) { OPERATIONS(Setup, Unsetup); }
DESCRIBE(PlimsySetMaterialByPickupIndexController, engine::Component) {
    FIELDS(_isObstacle, _index0RendererList, _index1RendererList);
}
DESCRIBE(PlimsySetMaterialByPickupIndexToRandomController, engine::Component) {
    FIELDS(_setRandomMaterialIndexed0List, _setRandomMaterialIndexed1List);
}
DESCRIBE(PlimsySetParticleSystemColorByIndexController, engine::Component) {
    FIELDS(_index0ParticleSystemList, _index1ParticleSystemList);
}

void PlimsySetMaterialByPickupIndexMainController::Setup() {
    PlimsyLevelData* data = engine::FindFirst<PlimsyLevelData>();
    // Without level data there is nothing to apply, so the pass logs an error and the objects keep
    // their authored look.
    if (!data) {
        engine::Log::Error("PlimsySetMaterialByPickupIndexMainController found no PlimsyLevelData", this);
        return;
    }
    for (PlimsySetMaterialByPickupIndexController* setter :
         engine::World::Current().FindAll<PlimsySetMaterialByPickupIndexController>()) {
        // Only this loop skips disabled setters; the ones below handle whatever FindAll returns.
        if (!setter->IsActiveAndEnabled()) continue;
        if (setter->IsObstacle())
            setter->SetMaterials(data->ObstacleMaterial1, data->ObstacleMaterial2);
        else
            setter->SetMaterials(data->BubbleMaterial1, data->BubbleMaterial2);
    }
    for (auto* setter : engine::World::Current().FindAll<PlimsySetParticleSystemColorByIndexController>())
        setter->SetColors(data->PickupVFXColor1, data->PickupVFXColor2);
    for (auto* setter : engine::World::Current().FindAll<PlimsySetMaterialByPickupIndexToRandomController>())
        setter->SetMaterials(data->BubbleMaterial1Pressed, data->BubbleMaterial2Pressed);
    // Grayscale pickups get the normal and the pressed pair together, unlike the setters above,
    // which take one pair each.
    for (auto* pickup : engine::World::Current().FindAll<PlimsyGrayscalePickupController>())
        pickup->Setup(data->BubbleMaterial1, data->BubbleMaterial2, data->BubbleMaterial1Pressed,
                      data->BubbleMaterial2Pressed);
}

// Nothing is restored: the materials and colours stay as painted until another Setup replaces
// them.
void PlimsySetMaterialByPickupIndexMainController::Unsetup(bool /*isQuittingGameplay*/) {}

namespace {

// Keeps the number of slots: a renderer with three ends up with the same material three times, and
// one with none stays empty. The edits are made on a copy, so they take effect only when the list
// is assigned back.
void PaintAllSlots(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers,
                   const engine::Ref<engine::Material>& material) {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        std::vector<engine::Ref<engine::Material>> materials = renderer->Materials();
        for (auto& slot : materials) slot = material;
        renderer->Materials() = materials;
    }
}

// Replaces the first entry alone and leaves the later ones as authored. The empty check matters
// because indexing an empty vector is undefined behaviour.
void SetFirstMaterial(const std::vector<engine::Ref<SetRandomMaterialIndexed>>& setters,
                      const engine::Ref<engine::Material>& material) {
    for (const auto& setter : setters)
        if (setter && !setter->MaterialList.empty()) setter->MaterialList[0] = material;
}

void SetStartColors(const std::vector<engine::Ref<engine::ParticleSystem>>& systems,
                    const engine::Color& color) {
    for (const auto& system : systems)
        if (system) ParticleSystemUtilityQel::SetStartColor(*system, color);
}

}  // namespace

// The side comes from the list a renderer was put in, not from any pickup's index, so a renderer
// in both lists ends up with m1.
void PlimsySetMaterialByPickupIndexController::SetMaterials(engine::Ref<engine::Material> m0,
                                                            engine::Ref<engine::Material> m1) {
    PaintAllSlots(_index0RendererList, m0);
    PaintAllSlots(_index1RendererList, m1);
}

// The parameters count from 1 and the lists from 0: m1 goes to the indexed-0 list and m2 to the
// indexed-1 list.
void PlimsySetMaterialByPickupIndexToRandomController::SetMaterials(engine::Ref<engine::Material> m1,
                                                                    engine::Ref<engine::Material> m2) {
    SetFirstMaterial(_setRandomMaterialIndexed0List, m1);
    SetFirstMaterial(_setRandomMaterialIndexed1List, m2);
}

// As with the materials, the second list is written last, so a particle system in both ends up
// with c1; empty references are skipped.
void PlimsySetParticleSystemColorByIndexController::SetColors(engine::Color c0, engine::Color c1) {
    SetStartColors(_index0ParticleSystemList, c0);
    SetStartColors(_index1ParticleSystemList, c1);
}
