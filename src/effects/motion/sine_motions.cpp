/*
 * Moves or turns objects periodically around a base pose taken from the scene or from settings.
 * Enabled records the base and the time offset, and the frame or physics tick then computes the
 * pose afresh from that base, so errors do not build up from step to step. The position and
 * axis-rotation components share SineWave and Between, while RotationSineFixedUpdate keeps its own
 * clock and blends two rotations by a curve. Some components can return to the base when disabled.
 */
#include "effects/motion/sine_motions.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/world_time.h"

using engine::Vector3;

float SineWave(float tau, float period, float offset) {
    // With period 1 and offset 0, tau 0 gives 0.5, tau 0.25 gives 1 and tau 0.75 gives 0. The
    // offset is added to time before the frequency applies, so at period 2 an offset of 0.25
    // shifts the wave by half a cycle.
    return std::sin(period * ((tau + offset) * engine::kPi * 2.0f)) * 0.5f + 0.5f;
}

float PositionTimeOffset(const Vector3& weights, const Vector3& position) {
    // Weights (0, 0, 1) and position (3, 0, -4) give 4. A length has no sign, so objects at z 4
    // and z -4 move in step.
    return glm::length(weights * position);
}

namespace {

float Between(float min, float max, float s) { return min + (max - min) * s; }

}  // namespace

DESCRIBE(SineUpDown, engine::Component) {
    FIELDS(TargetTransform, PositionOffset, InitialPosition, MinYOffset, MaxYOffset, Period, UseLocalPosition,
           CachePositionOnlyOnce, _didCachePosition, OnDisableReset, UsePositionBasedTimeOffset,
           PositionBasedTimeOffset, TimeOffset, UseLocalTimeAccumulation, _localTime);
    OPERATIONS(CustomReset, ResetAndDisable, ExternalComponentReset);
}

void SineUpDown::AuthoringReset() {
    if (!TargetTransform) TargetTransform = &GetTransform();
}

// Unlike AuthoringReset, this replaces a target that is already assigned.
void SineUpDown::ExternalComponentReset() { TargetTransform = &GetTransform(); }

void SineUpDown::Place(const Vector3& position) {
    if (UseLocalPosition) {
        TargetTransform->SetLocalPosition(position);
    } else {
        TargetTransform->SetPosition(position);
    }
}

void SineUpDown::CustomReset() { Place(PositionOffset + InitialPosition); }

void SineUpDown::ResetAndDisable() {
    if (!IsEnabled()) return;
    CustomReset();
    SetIsEnabled(false);
}

void SineUpDown::Enabled() {
    if (UseLocalTimeAccumulation) _localTime = 0.0f;
    // Without the cache, enabling again takes the target's current position as the new base, even
    // if an earlier run left it displaced. With the cache, the first recorded base stays in use.
    if (!(CachePositionOnlyOnce && _didCachePosition)) {
        InitialPosition = UseLocalPosition ? TargetTransform->LocalPosition() : TargetTransform->Position();
        _didCachePosition = true;
    }
    // The offset is computed from InitialPosition, so this must follow the caching above.
    if (UsePositionBasedTimeOffset) TimeOffset = PositionTimeOffset(PositionBasedTimeOffset, InitialPosition);
}

void SineUpDown::Tick() {
    float tau = engine::Time::Now();
    // Local time restarts at 0 on enabling, so the wave begins at its midpoint when TimeOffset is
    // 0. The shared game time instead keeps objects with equal settings in step, whenever they
    // were enabled.
    if (UseLocalTimeAccumulation) tau = _localTime += engine::Time::Delta();
    const float up = Between(MinYOffset, MaxYOffset, SineWave(tau, Period, TimeOffset));
    Place(PositionOffset + InitialPosition + Vector3(0.0f, up, 0.0f));
}

void SineUpDown::Disabled() {
    if (OnDisableReset) CustomReset();
}

void SineUpDown::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!TargetTransform) return;
    const Vector3 at = TargetTransform->Position();
    overlay.DrawLine(at + engine::kUp * MinYOffset, at + engine::kUp * MaxYOffset, engine::kWhite);
}

DESCRIBE(SineAxisPosition, engine::Component) {
    FIELDS(TargetTransform, InitialPosition, Axis, MinOffset, MaxOffset, Period, UseLocalPosition,
           UseLocalDirection, ResetOnDisable, UsePositionBasedTimeOffset, PositionBasedTimeOffset, TimeOffset,
           CurrentAxis);
}

void SineAxisPosition::AuthoringReset() {
    if (!TargetTransform) TargetTransform = &GetTransform();
}

void SineAxisPosition::Place(const Vector3& position) {
    if (UseLocalPosition) {
        TargetTransform->SetLocalPosition(position);
    } else {
        TargetTransform->SetPosition(position);
    }
}

void SineAxisPosition::Enabled() {
    InitialPosition = UseLocalPosition ? TargetTransform->LocalPosition() : TargetTransform->Position();
    if (UsePositionBasedTimeOffset) TimeOffset = PositionTimeOffset(PositionBasedTimeOffset, InitialPosition);
    // The direction is fixed here, so turning the target later does not bend its path. An Axis of
    // (1, 0, 0) becomes the target's right vector.
    CurrentAxis = UseLocalDirection ? Axis.x * TargetTransform->Right() + Axis.y * TargetTransform->Up() +
                                          Axis.z * TargetTransform->Forward()
                                    : Axis;
}

void SineAxisPosition::Tick() {
    const float offset = Between(MinOffset, MaxOffset, SineWave(engine::Time::Now(), Period, TimeOffset));
    Place(InitialPosition + CurrentAxis * offset);
}

void SineAxisPosition::Disabled() {
    if (ResetOnDisable) Place(InitialPosition);
}

void SineAxisPosition::DrawOverlaySelected(engine::Overlay& overlay) {
    const Vector3 at = GetTransform().Position();
    overlay.DrawLine(at + Axis * MinOffset, at + Axis * MaxOffset, engine::kWhite);
}

DESCRIBE(SinePositionPhysics, engine::Component) {
    FIELDS(_rigidbody, _transform, UseTransform, Axis, IsOffsetAbsolute, MinOffset, MaxOffset, Period,
           UsePositionBasedTimeOffset, PositionBasedTimeOffset, InitialPosition, TimeOffset);
}

void SinePositionPhysics::AuthoringReset() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

void SinePositionPhysics::Enabled() {
    InitialPosition = _rigidbody->Position();
    if (IsOffsetAbsolute) {
        // With Axis (1, 0, 0), a start of (3, 2, 5) becomes (0, 2, 5), so x runs from MinOffset to
        // MaxOffset in world space. The time offset below then uses this altered position.
        for (int axis = 0; axis < 3; ++axis) {
            if (Axis[axis] != 0.0f) InitialPosition[axis] = 0.0f;
        }
    }
    if (UsePositionBasedTimeOffset) TimeOffset = PositionTimeOffset(PositionBasedTimeOffset, InitialPosition);
}

Vector3 SinePositionPhysics::GetNewPosition() const {
    return InitialPosition +
           Axis * Between(MinOffset, MaxOffset, SineWave(engine::Time::Now(), Period, TimeOffset));
}

void SinePositionPhysics::Tick() {
    // This and PhysicsTick test opposite values of UseTransform, so only one of them drives the
    // motion.
    if (UseTransform) _transform->SetPosition(GetNewPosition());
}

void SinePositionPhysics::PhysicsTick() {
    if (!UseTransform) _rigidbody->MovePosition(GetNewPosition());
}

DESCRIBE(SineUpDownPhysics, engine::Component) {
    FIELDS(RB, InitialPosition, MinYOffset, MaxYOffset, Period, ResetPositionOnDisable);
}

void SineUpDownPhysics::AuthoringReset() {
    if (!RB) RB = GetComponent<engine::Rigidbody>();
}

void SineUpDownPhysics::Enabled() { InitialPosition = RB->Position(); }

void SineUpDownPhysics::PhysicsTick() {
    // The time offset is fixed at 0, so bodies with the same Period rise and fall together.
    const float up = Between(MinYOffset, MaxYOffset, SineWave(engine::Time::Now(), Period, 0.0f));
    RB->MovePosition(InitialPosition + Vector3(0.0f, up, 0.0f));
}

void SineUpDownPhysics::Disabled() {
    if (ResetPositionOnDisable) RB->SetPosition(InitialPosition);
}

void SineUpDownPhysics::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!RB) return;
    const Vector3 at = RB->Position();
    overlay.DrawLine(at + engine::kUp * MinYOffset, at + engine::kUp * MaxYOffset, engine::kWhite);
}

DESCRIBE(SineAxisRotation, engine::Component) {
    FIELDS(Axis, TargetTransform, InitialAngle, AngleRange, Period, CacheInitialRotationOnEnable,
           InitialRotation, ResetOnDisable, UsePositionBasedTimeOffset, PositionBasedTimeOffset, TimeOffset);
}

void SineAxisRotation::AuthoringReset() {
    if (!TargetTransform) TargetTransform = &GetTransform();
}

void SineAxisRotation::Enabled() {
    if (UsePositionBasedTimeOffset) {
        // The phase depends on world position, although the rotation itself is applied in local
        // space.
        TimeOffset = PositionTimeOffset(PositionBasedTimeOffset, TargetTransform->Position());
    }
    if (CacheInitialRotationOnEnable) InitialRotation = engine::EulerAngles(TargetTransform->LocalRotation());
}

void SineAxisRotation::Tick() {
    // InitialAngle shifts the whole swing: with 10 and the range -45 to 45, the angle runs from
    // -35 to 55.
    const float angle =
        InitialAngle + Between(AngleRange.x, AngleRange.y, SineWave(engine::Time::Now(), Period, TimeOffset));
    const engine::Quaternion q = engine::AngleAxis(angle, Axis);
    // The base is added to the swing's Euler angles component by component; the two rotations are
    // not multiplied.
    TargetTransform->SetLocalRotation(engine::Euler(engine::EulerAngles(q) + InitialRotation));
}

void SineAxisRotation::Disabled() {
    if (ResetOnDisable) TargetTransform->SetLocalRotation(engine::Euler(InitialRotation));
}

DESCRIBE(RotationSineFixedUpdate, engine::Component) {
    FIELDS(TargetTransform, Min, Max, Curve, Period, PeriodOffsetFactor, _minQ, _maxQ, _t);
}

void RotationSineFixedUpdate::AuthoringReset() {
    if (!TargetTransform) TargetTransform = &GetTransform();
}

void RotationSineFixedUpdate::Created() {
    // Later changes to Min or Max have no effect on the swing, since PhysicsTick reads only these
    // quaternions.
    _minQ = engine::Euler(Min);
    _maxQ = engine::Euler(Max);
}

// The factor counts half swings: 0 starts at the Min end, 0.5 halfway towards Max and 1 at the Max
// end. Enabling again restarts from there.
void RotationSineFixedUpdate::Enabled() { _t = Period * PeriodOffsetFactor; }

void RotationSineFixedUpdate::PhysicsTick() {
    _t += engine::Time::Delta();
    float u = 0.0f;
    if (Period > 0.0f) {
        const float r = std::fmod(_t, 2.0f * Period);
        // A full cycle lasts two Periods. With Period 1, _t 2.25 gives r 0.25 and u 0.25 on the
        // way out, while _t 1.25 gives u 0.75 on the way back.
        u = r <= Period ? r / Period : 1.0f - (r - Period) / Period;
    }
    TargetTransform->SetLocalRotation(engine::Slerp(_minQ, _maxQ, Curve.Evaluate(u)));
}
