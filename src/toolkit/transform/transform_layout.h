// Components that lay out or scale objects: a centred row, a ray-measured length, a camera-sized scale and a
// world position under an interface element.
#pragma once

#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"

// Spaces the active members evenly in a row centred on a centre transform.
class LocalSpacePositionGroupController : public engine::Component {
public:
    static void Describe(engine::Type<LocalSpacePositionGroupController>& type);

    // Inactive members (by their own flag) keep their position and take no slot.
    void Refresh();

private:
    engine::Ref<engine::Transform> _centerPositionTransform;
    engine::Vector3 _localSpaceOffset{0.3f, 0.0f, 0.0f};
    std::vector<engine::Ref<engine::Transform>> _transformList;
};

// Stretches an object's local z scale to the distance a forward ray travels before it hits.
class ScaleObjectRaycastWorld : public engine::Component {
public:
    static void Describe(engine::Type<ScaleObjectRaycastWorld>& type);

    bool UseEditMode = false;  // no effect
    engine::Ref<engine::Transform> CastTransform;
    engine::Ref<engine::Transform> ScaleTransform;
    float MaxDrawDistance = 100.0f;  // no effect
    bool InvertPointOrder = false;   // no effect
    engine::LayerMask Mask;
    float MaxCastDistance = 100.0f;
    engine::QueryTriggers TriggerQueryMode = engine::QueryTriggers::Ignore;
    float CastDistanceLengthScale = 1.0f;
    float CastDistanceLengthOffset = 0.0f;

private:
    void AuthoringReset() override;
    void PhysicsTick() override;
};

// Scales an object once by the main camera's orthographic size against a reference size.
class ScaleTransformByCameraOrthoSize : public engine::Component {
public:
    static void Describe(engine::Type<ScaleTransformByCameraOrthoSize>& type);

    engine::Ref<engine::Transform> TransformToScale;
    float ReferenceOrthoSizeForDefaultScale = 20.0f;

private:
    void Started() override;
};

// Places a target where the camera ray through an interface element meets a vertical plane at a root.
class ScreenPointToWorldPlanePositionController : public engine::Component {
public:
    static void Describe(engine::Type<ScreenPointToWorldPlanePositionController>& type);

    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::Transform> SourceRectTransform;  // on an overlay canvas: its position is in pixels

private:
    void AuthoringReset() override;
    void Tick() override;
};
