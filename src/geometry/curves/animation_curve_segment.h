// A 2D profile whose height between two offsets follows an authored curve over t in 0..1.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class AnimationCurveSegment : public engine::Component {
public:
    static void Describe(engine::Type<AnimationCurveSegment>& type);

    // MyTransform's position + (x from LeftOffsetX to RightOffsetX, y from DownOffsetY to UpOffsetY at the
    // curve's value clamped to 0..1, 0).
    engine::Vector3 TtoPosition(float t) const;
    // SampleCount points (x, y); empty, with an error, when SampleCount is below 2.
    std::vector<engine::Vector2> GetPoints() const;

    engine::Ref<engine::Transform> MyTransform;
    engine::AnimationCurve Curve;
    int SampleCount = 100;
    float LeftOffsetX = 0.0f;
    float RightOffsetX = 10.0f;
    float UpOffsetY = 10.0f;
    float DownOffsetY = 0.0f;
    bool DrawGizmos = true;
    float GizmoSampleRate = 0.02f;  // at least 0.001
    float GizmoCurveT = 0.0f;

private:
    void AuthoringReset() override;
    void DrawOverlay(engine::Overlay& overlay) override;
};
