/*
 * Recolours a bubble once it is picked up by replacing one material slot on each listed renderer.
 * Setup stores a pair of materials in each entry, normal or pressed, and the pickup event later
 * chooses from that pair by the player's side index. Setup therefore has to come before the
 * pickup, or the choice is made from whatever the lists held until then.
 */
#include "minigames/plimsy/plimsy_grayscale_pickup_controller.h"

#include "effects/scene/material_setters.h"
#include "engine/object/game_object.h"
#include "minigames/plimsy/plimsy_pickup_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

DESCRIBE_RECORD(PlimsyGrayscalePickupController::RendererData) {
    FIELDS(Renderer, Index, UsePressedMaterials, MaterialList);
}

DESCRIBE(PlimsyGrayscalePickupController, engine::Component) {
    FIELDS(_pickupController, _randomMaterialIndexed, _rendererDataList);
}

void PlimsyGrayscalePickupController::AuthoringReset() {
    // Both references are looked up on this same object.
    _pickupController = GetGameObject().GetComponent<PlimsyPickupController>();
    _randomMaterialIndexed = GetGameObject().GetComponent<SetRandomMaterialIndexed>();
}

void PlimsyGrayscalePickupController::Started() {
    // Despite its name the handler listens to OnPostPickup, so it runs after the player's Pickup
    // call and after the pickup's other events.
    if (_pickupController)
        _pickupController->OnPostPickup.AddListener(this, &PlimsyGrayscalePickupController::OnPrePickup);
    // Leaves the random setter no entries to work on.
    if (_randomMaterialIndexed) _randomMaterialIndexed->RendererDataList.clear();
}

void PlimsyGrayscalePickupController::Setup(engine::Ref<engine::Material> bubbleMat1,
                                            engine::Ref<engine::Material> bubbleMat2,
                                            engine::Ref<engine::Material> bubbleMat1Pressed,
                                            engine::Ref<engine::Material> bubbleMat2Pressed) {
    for (RendererData& data : _rendererDataList) {
        // Cleared first: appending every level would keep the first level's colours at elements 0 and 1.
        data.MaterialList.clear();
        // The choice is made per entry, so one bubble can mix normal and pressed materials.
        if (data.UsePressedMaterials)
            data.MaterialList = {bubbleMat1Pressed, bubbleMat2Pressed};
        else
            data.MaterialList = {bubbleMat1, bubbleMat2};
    }
}

void PlimsyGrayscalePickupController::OnPrePickup(PlimsyPlayerPickupController* player) {
    if (!player) return;
    const int side = player->CurrentSideIndex();
    for (RendererData& data : _rendererDataList) {
        // An entry without a renderer, or without a material for this side, is skipped and the
        // others still change.
        if (!data.Renderer || side < 0 || side >= static_cast<int>(data.MaterialList.size())) continue;
        // Works on a copy of the slots and writes the whole list back, so the other slots keep
        // their materials. With Index 1 and side 0, slot 1 receives element 0 of MaterialList.
        std::vector<engine::Ref<engine::Material>> materials = data.Renderer->Materials();
        if (data.Index < 0 || data.Index >= static_cast<int>(materials.size())) continue;
        materials[data.Index] = data.MaterialList[side];
        data.Renderer->Materials() = materials;
    }
}
