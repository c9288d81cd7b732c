// SquashStretch: a periodic squash-and-stretch of a transform's scale and position, driven by two curves.
#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class SquashStretch : public engine::Component {
public:
    static void Describe(engine::Type<SquashStretch>& type);

    // The pose at progress t in [0, 1]: the scale curve runs from -1 (full stretch) through 0 (rest) to 1
    // (full squash); the position curve from the start to the end position.
    void MoveProgress(float t);
    // Ends the motion and restores the rest pose.
    void Stop();

    bool UseSquashStretch = true;
    bool UsePosition = true;
    bool UseScale = true;
    engine::Ref<engine::Transform> ScaleTransform;
    engine::AnimationCurve ScaleCurveOnMovement;  // no keys: 0 everywhere
    float SingleScalingTime = 0.25f;              // seconds per cycle; 0 or less holds progress 0
    engine::AnimationCurve PositionCurveOnMovement;
    engine::Vector3 StartLocalPosition{0.0f};
    engine::Vector3 EndLocalPosition{0.0f, 1.0f, 0.0f};
    engine::Vector3 NormalScale_0{1.0f};
    engine::Vector3 SquashScale_1{1.0f};
    engine::Vector3 StretchScale_m1{1.0f};
    engine::Vector2 RandomTOffsetRange{0.0f};
    float RandomTOffset = 0.0f;

private:
    void Enabled() override;
    void Tick() override;
};
