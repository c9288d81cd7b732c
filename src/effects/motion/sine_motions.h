// The sine motions: bobbing and swaying along an axis (by transform or by rigid body), swinging about an
// axis, and a curve swing stepped with physics. All share one wave, see SineWave.
#pragma once

#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"

// sin(P x (tau + o) x 2 pi) x 0.5 + 0.5, in [0, 1]; P is a frequency in cycles per second.
float SineWave(float tau, float period, float offset);
// The length of the component-wise product of the weights and a position: |p.z| by default weights.
float PositionTimeOffset(const engine::Vector3& weights, const engine::Vector3& position);

class SineUpDown : public engine::Component {
public:
    static void Describe(engine::Type<SineUpDown>& type);

    // Back to PositionOffset + InitialPosition.
    void CustomReset();
    // Only while enabled: resets, then disables itself.
    void ResetAndDisable();
    void ExternalComponentReset();

    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 PositionOffset{0.0f};
    engine::Vector3 InitialPosition{0.0f};
    float MinYOffset = 0.0f;
    float MaxYOffset = 5.0f;
    float Period = 1.0f;
    bool UseLocalPosition = false;
    bool CachePositionOnlyOnce = false;
    bool OnDisableReset = false;
    bool UsePositionBasedTimeOffset = false;
    engine::Vector3 PositionBasedTimeOffset{0.0f, 0.0f, 1.0f};
    float TimeOffset = 0.0f;
    bool UseLocalTimeAccumulation = false;

private:
    void Enabled() override;
    void Tick() override;
    void Disabled() override;
    void AuthoringReset() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void Place(const engine::Vector3& position);

    bool _didCachePosition = false;
    float _localTime = 0.0f;
};

class SineAxisPosition : public engine::Component {
public:
    static void Describe(engine::Type<SineAxisPosition>& type);

    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 InitialPosition{0.0f};
    engine::Vector3 Axis{1.0f, 0.0f, 0.0f};
    float MinOffset = 0.0f;
    float MaxOffset = 5.0f;
    float Period = 1.0f;
    bool UseLocalPosition = false;
    // Axis in the target's own right, up and forward, taken when enabled.
    bool UseLocalDirection = false;
    bool ResetOnDisable = false;
    bool UsePositionBasedTimeOffset = false;
    engine::Vector3 PositionBasedTimeOffset{0.0f, 0.0f, 1.0f};
    float TimeOffset = 0.0f;
    engine::Vector3 CurrentAxis{0.0f};

private:
    void Enabled() override;
    void Tick() override;
    void Disabled() override;
    void AuthoringReset() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void Place(const engine::Vector3& position);
};

class SinePositionPhysics : public engine::Component {
public:
    static void Describe(engine::Type<SinePositionPhysics>& type);

    // The wave's position at the current game time.
    engine::Vector3 GetNewPosition() const;

    bool UseTransform = true;  // move _transform every frame, else the body every physics step
    engine::Vector3 Axis{1.0f, 0.0f, 0.0f};
    // The wave runs about 0 on the moving axes, not about the start.
    bool IsOffsetAbsolute = true;
    float MinOffset = 0.0f;
    float MaxOffset = 5.0f;
    float Period = 1.0f;
    bool UsePositionBasedTimeOffset = false;
    engine::Vector3 PositionBasedTimeOffset{0.0f, 0.0f, 1.0f};
    engine::Vector3 InitialPosition{0.0f};
    float TimeOffset = 0.0f;

private:
    void Enabled() override;
    void Tick() override;
    void PhysicsTick() override;
    void AuthoringReset() override;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _transform;
};

class SineUpDownPhysics : public engine::Component {
public:
    static void Describe(engine::Type<SineUpDownPhysics>& type);

    engine::Ref<engine::Rigidbody> RB;
    engine::Vector3 InitialPosition{0.0f};
    float MinYOffset = 0.0f;
    float MaxYOffset = 5.0f;
    float Period = 1.0f;
    bool ResetPositionOnDisable = false;

private:
    void Enabled() override;
    void PhysicsTick() override;
    void Disabled() override;
    void AuthoringReset() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
};

class SineAxisRotation : public engine::Component {
public:
    static void Describe(engine::Type<SineAxisRotation>& type);

    engine::Vector3 Axis{0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Transform> TargetTransform;
    float InitialAngle = 0.0f;
    engine::Vector2 AngleRange{-45.0f, 45.0f};
    float Period = 1.0f;
    bool CacheInitialRotationOnEnable = false;
    engine::Vector3 InitialRotation{0.0f};  // Euler degrees
    bool ResetOnDisable = false;
    bool UsePositionBasedTimeOffset = false;
    engine::Vector3 PositionBasedTimeOffset{0.0f, 0.0f, 1.0f};
    float TimeOffset = 0.0f;

private:
    void Enabled() override;
    void Tick() override;
    void Disabled() override;
    void AuthoringReset() override;
};

// A curve swing between two rotations, stepped with physics: Min to Max in Period seconds and back.
class RotationSineFixedUpdate : public engine::Component {
public:
    static void Describe(engine::Type<RotationSineFixedUpdate>& type);

    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 Min{-60.0f, 0.0f, 0.0f};  // Euler degrees, read once when created
    engine::Vector3 Max{60.0f, 0.0f, 0.0f};
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float Period = 1.0f;  // seconds per half swing; 0 or less holds at Min
    float PeriodOffsetFactor = 0.5f;

private:
    void Created() override;
    void Enabled() override;
    void PhysicsTick() override;
    void AuthoringReset() override;

    engine::Quaternion _minQ{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _maxQ{1.0f, 0.0f, 0.0f, 0.0f};
    float _t = 0.0f;
};
