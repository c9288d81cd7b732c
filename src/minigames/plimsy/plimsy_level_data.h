// The look of one Plimsy level: the player's trail and body colours per side, the materials of obstacles and
// bubbles per side, and which of the player's accessories are worn. Side 1 is side index 0.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/render/material.h"

class PlimsyLevelData : public engine::Component {
public:
    static void Describe(engine::Type<PlimsyLevelData>& type);

    engine::Color PlayerTrailColor1 = engine::kWhite;
    engine::Color PlayerTrailColor2 = engine::kWhite;
    engine::Color PickupVFXColor1 = engine::kWhite;
    engine::Color PickupVFXColor2 = engine::kWhite;
    engine::Ref<engine::Material> PlayerMaterial1;
    engine::Ref<engine::Material> PlayerMaterial2;
    engine::Ref<engine::Material> ObstacleMaterial1;
    engine::Ref<engine::Material> ObstacleMaterial2;
    engine::Ref<engine::Material> BubbleMaterial1;
    engine::Ref<engine::Material> BubbleMaterial2;
    engine::Ref<engine::Material> BubbleMaterial1Pressed;
    engine::Ref<engine::Material> BubbleMaterial2Pressed;
    std::vector<std::string> ObjectPairIDList;  // the accessory IDs switched on in this level
};
