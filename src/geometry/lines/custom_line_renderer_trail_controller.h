// CustomLineRendererTrailController: feeds a CustomLineRenderer from a moving transform to leave a trail.
#pragma once

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "geometry/lines/custom_line_renderer.h"

class CustomLineRendererTrailController : public engine::Component {
public:
    static void Describe(engine::Type<CustomLineRendererTrailController>& type);

    bool ShouldExecute() const { return true; }
    // Empties the line; the next point comes after a move of MinDistance from here.
    void Clear();

    bool ShouldExecuteInEditMode = false;  // an authoring option
    engine::Ref<engine::Transform> TrackingTransform;
    engine::Ref<CustomLineRenderer> CLR;
    float MinDistance = 0.1f;
    int VertexLimitBeforeClear = 256;
    int VertexLimitToClearTo = 128;
    bool UseRight = false;
    bool UseLateUpdate = true;  // otherwise every physics step
    bool UseCustomYPosition = true;
    float CustomYPosition = 0.01f;

private:
    void Started() override;
    void LateTick() override;
    void PhysicsTick() override;
    void AuthoringReset() override;

    engine::Vector3 TrackedPosition() const;
    void Step();

    engine::Vector3 _lastPosition{0.0f};
};
