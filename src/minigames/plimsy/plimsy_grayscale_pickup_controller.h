// A grey bubble that matches either side and, once picked up, takes the material of the side that took it.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

class PlimsyPickupController;
class PlimsyPlayerPickupController;
class SetRandomMaterialIndexed;

class PlimsyGrayscalePickupController : public engine::Component {
public:
    // A slot of a renderer and its material for side 1 (element 0) and side 2 (element 1).
    struct RendererData {
        static void Describe(engine::Type<RendererData>& type);

        engine::Ref<engine::MeshRenderer> Renderer;
        int Index = 0;  // material slot
        bool UsePressedMaterials = false;
        std::vector<engine::Ref<engine::Material>> MaterialList;
    };

    static void Describe(engine::Type<PlimsyGrayscalePickupController>& type);

    // Takes this level's side materials, in place of any an earlier level gave.
    void Setup(engine::Ref<engine::Material> bubbleMat1, engine::Ref<engine::Material> bubbleMat2,
               engine::Ref<engine::Material> bubbleMat1Pressed,
               engine::Ref<engine::Material> bubbleMat2Pressed);
    void OnPrePickup(PlimsyPlayerPickupController* player);

    const std::vector<RendererData>& RendererDataList() const { return _rendererDataList; }

private:
    void AuthoringReset() override;
    void Started() override;

    engine::Ref<PlimsyPickupController> _pickupController;
    engine::Ref<SetRandomMaterialIndexed> _randomMaterialIndexed;
    std::vector<RendererData> _rendererDataList;
};
