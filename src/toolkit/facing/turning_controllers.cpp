/*
 * Independent components that write a rotation: one blends its start rotation towards identity by
 * an eased factor, one faces the movement measured between ticks, and one aims two arm roots at
 * points fixed to a held object. The first two carry state from tick to tick and need Started to
 * record their reference, a rotation or a position, before the first Tick. The grips are worked
 * out afresh at the end of each frame.
 */
#include "toolkit/facing/turning_controllers.h"

#include <algorithm>

#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

using engine::Quaternion;
using engine::Vector3;

DESCRIBE(RotateToTransformByFloatFactorController, engine::Component) {
    FIELDS(_transform, _targetTransform, _rotationFactorToTarget, _initialLocalRotation, _lastFactor,
           _currentFactor, _lerpSpeed);
    OPERATIONS(UpdateFactor);
}

void RotateToTransformByFloatFactorController::AuthoringReset() { _transform = &GetTransform(); }

void RotateToTransformByFloatFactorController::Started() {
    _initialLocalRotation = _transform->LocalRotation();
}

void RotateToTransformByFloatFactorController::Tick() {
    const float sign = _lastFactor - _currentFactor >= 0.0f ? 1.0f : -1.0f;
    // The old factor and the goal are the bounds, so a long frame cannot overshoot: from 0 towards
    // 0.1, a step of 0.25 ends at 0.1. Once both are equal the factor stays put, whatever the
    // sign.
    _currentFactor = std::clamp(_currentFactor + sign * engine::Time::Delta() * _lerpSpeed,
                                std::min(_lastFactor, _currentFactor), std::max(_lastFactor, _currentFactor));
    // With a current factor of 1 and the default _rotationFactorToTarget of 0.5, the transform
    // stands halfway between its start rotation and identity.
    _transform->SetLocalRotation(
        engine::Slerp(_initialLocalRotation, engine::kIdentity, _currentFactor * _rotationFactorToTarget));
}

DESCRIBE(RotationByDeltaPositionController, engine::Component) {
    FIELDS(_transformToCachePosition, _transformToRotate, _lastPosition, _useInstantRotation, _lerpFactor,
           _xFactor, _useLocalRotation, _targetRotation, _currentRotation, _ignoreDelay, _currentIgnoreDelay);
    OPERATIONS(SetRotation);
}

void RotationByDeltaPositionController::AuthoringReset() {
    _transformToCachePosition = &GetTransform();
    _transformToRotate = &GetTransform();
}

// Without this the first tick would measure from the zero default and take the object's placement
// for travel.
void RotationByDeltaPositionController::Started() { _lastPosition = _transformToCachePosition->Position(); }

// Tick ends here in both modes, so a rotation set from outside lasts only until the next tick.
void RotationByDeltaPositionController::SetRotation(Quaternion rotation) {
    if (_useLocalRotation)
        _transformToRotate->SetLocalRotation(rotation);
    else
        _transformToRotate->SetRotation(rotation);
}

void RotationByDeltaPositionController::Tick() {
    const Vector3 p = _transformToCachePosition->Position();
    const Vector3 delta = p - _lastPosition;
    _lastPosition = p;
    // Height is dropped to keep the heading level. A delta of (1, 5, 1) with _xFactor 0.5 becomes
    // (0.5, 0, 1), about 27 degrees off +z.
    const Vector3 d(delta.x * _xFactor, 0.0f, delta.z);
    // A zero vector has no direction to look along, so standing still means identity instead.
    const bool moved = engine::SqrMagnitude(d) > 0.0f;
    const float dt = engine::Time::Delta();
    if (_currentIgnoreDelay > 0.0f) _currentIgnoreDelay = std::max(0.0f, _currentIgnoreDelay - dt);
    if (_useInstantRotation) {
        SetRotation(moved ? engine::Slerp(engine::kIdentity, engine::LookRotation(d), _lerpFactor)
                          : engine::kIdentity);
        return;
    }
    // The target is held between samples, so a still tick in between does not pull it back to
    // identity. At 0.02 seconds a tick and the default delay, about every fifth tick samples. The
    // delay starts at 0 by default, so the all-zero _targetRotation is replaced before Slerp first
    // reads it.
    if (_currentIgnoreDelay <= 0.0f) {
        _targetRotation = moved ? engine::LookRotation(d) : engine::kIdentity;
        _currentIgnoreDelay = _ignoreDelay;
    }
    // Here _lerpFactor is a rate per second: 0.75 at 0.02 seconds covers 1.5 percent of the
    // remaining turn. In instant mode it is the plain fraction.
    _currentRotation = engine::Slerp(_currentRotation, _targetRotation, _lerpFactor * dt);
    SetRotation(_currentRotation);
}

DESCRIBE(TwoHandGrabController, engine::Component) {
    FIELDS(IsUsed, TargetTransform, LeftRootTransform, LeftTipTransform, LeftLocalOffset, LeftRootForwardAxis,
           LeftLocalRotationAddition, RightRootTransform, RightTipTransform, RightLocalOffset,
           RightRootForwardAxis, RightLocalRotationAddition);
}

Vector3 TwoHandGrabController::GetVectorFromAxis(Axis axis) {
    switch (axis) {
        case Axis::pX:
            return engine::kRight;
        case Axis::pY:
            return engine::kUp;
        case Axis::pZ:
            return engine::kForward;
        case Axis::mX:
            return engine::kLeft;
        case Axis::mY:
            return -engine::kUp;
        case Axis::mZ:
            return engine::kBack;
    }
    return engine::kForward;
}

void TwoHandGrabController::EndOfFrame() {
    if (!IsUsed) return;
    // While IsUsed is set, TargetTransform and both roots must be assigned, as they are
    // dereferenced untested.
    Grip(*LeftRootTransform, LeftLocalOffset, LeftRootForwardAxis, LeftLocalRotationAddition);
    Grip(*RightRootTransform, RightLocalOffset, RightRootForwardAxis, RightLocalRotationAddition);
}

void TwoHandGrabController::Grip(engine::Transform& root, const Vector3& offset, Axis forward,
                                 const Vector3& addition) {
    const Vector3 grip = TargetTransform->TransformPoint(offset);
    // The right-hand rotation acts first and brings the arm's own forward axis onto +z, which
    // LookRotation then points at the grip. With mX, the root's -x ends up towards the grip.
    root.SetRotation(engine::LookRotation(grip - root.Position()) *
                     engine::FromToRotation(GetVectorFromAxis(forward), engine::kForward));
    // Multiplied on the right, the addition turns about the root's already aimed axes. It has to
    // follow SetRotation, which overwrites the whole rotation and so keeps additions from piling
    // up over frames.
    root.SetLocalRotation(root.LocalRotation() * engine::Euler(addition));
}
