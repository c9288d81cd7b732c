// Two-point lines that end where a physics ray hits: LineRendererRaycastDraw in world positions,
// LineRendererRaycastWorld along the line's own z.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_types.h"
#include "engine/render/line_renderer.h"

class LineRendererRaycastDraw : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererRaycastDraw>& type);

    bool UseEditMode = false;  // an authoring option
    engine::Ref<engine::Transform> CastTransform;
    engine::Ref<engine::LineRenderer> LR;
    float MaxDrawDistance = 100.0f;
    bool InvertPointOrder = false;
    bool UseCustomCastVector = false;  // otherwise the cast transform's right vector
    engine::Vector3 CustomCastVector{0.0f, -1.0f, 0.0f};
    engine::LayerMask Mask;
    float MaxCastDistance = 100.0f;
    engine::QueryTriggers TriggerQueryMode = engine::QueryTriggers::Ignore;

private:
    void PhysicsTick() override;
    void AuthoringReset() override;
};

class LineRendererRaycastWorld : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererRaycastWorld>& type);

    // Casts along the cast transform's forward and lays (0, 0, 0) to (0, 0, reach) in the line's space.
    void CustomUpdate();

    bool UseEditMode = false;
    engine::Ref<engine::Transform> CastTransform;
    engine::Ref<engine::LineRenderer> LR;
    float MaxDrawDistance = 100.0f;
    bool InvertPointOrder = false;
    engine::LayerMask Mask;
    float MaxCastDistance = 100.0f;
    engine::QueryTriggers TriggerQueryMode = engine::QueryTriggers::Ignore;
    float CastDistanceLengthOffset = 0.0f;

private:
    void PhysicsTick() override { CustomUpdate(); }
    void AuthoringReset() override;
};
