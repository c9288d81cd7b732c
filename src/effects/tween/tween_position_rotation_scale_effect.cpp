/*
 * Moves, turns and scales a target from a start pose to an end pose as one step of a sequence.
 * CustomExecute either applies the end at once or starts CRT, which puts the target on the start
 * pose, caches that pose and then calls Apply once a frame. Completion is reported apart from the
 * motion: at once, when the motion ends, or by the separate timer in CRT2. Apply looks up the
 * target at each call, so a target set midway receives the remaining poses.
 */
#include "effects/tween/tween_position_rotation_scale_effect.h"

#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"

DESCRIBE(TweenPositionRotationScaleEffect, SequenceEffectBase) {
    FIELDS(_targetTransform, _startTransform, _endTransform, _targetTransformRect, _startTransformRect,
           _endTransformRect, _useCameraManagerTransformAsTarget, _interpolateRotationInEuler,
           _useAnchoredPosition, _isPositionLocal, _useCustomScaleCurve, _scaleCurve, _duration,
           _executionType, _customExecuteDelay, _curve, _startPosition3, _startPosition2,
           _startRotationQuaternion, _startRotationEuler, _startScale);
    OPERATIONS(SetTarget);
}

void TweenPositionRotationScaleEffect::CustomExecute() {
    // Must come before both branches, since each of them uses the target.
    if (_useCameraManagerTransformAsTarget)
        _targetTransform = Must(CameraManager::Instance()).CameraTransform;
    // Without a duration there is no progress to divide by, so the end pose is applied in this
    // call and no tween routine starts.
    if (_duration <= 0.0f) {
        CacheStart();
        Apply(_curve.Evaluate(1.0f), _curve.Evaluate(1.0f), true);
        if (_executionType == ExecutionType::UseDurationToExecute) ReportExecuted();
    } else {
        StartRoutine("CRT", CRT());
    }
    // This timer runs beside the tween and does not wait for it: with a delay of 0.25 and a
    // duration of 0.5, the step reports halfway through the motion.
    if (_executionType == ExecutionType::UseCustomExecuteDelay) {
        StartRoutine("CRT2", CRT2());
    } else if (_executionType == ExecutionType::ExecuteImmediately) {
        ReportExecuted();
    }
}

// Holds the start pose fixed for the run, so later movement of the start transform has no effect.
// The anchored position is read only when in use, as the rect reference may otherwise be unset.
void TweenPositionRotationScaleEffect::CacheStart() {
    _startPosition3 = _isPositionLocal ? _startTransform->LocalPosition() : _startTransform->Position();
    _startPosition2 = _useAnchoredPosition ? _startTransformRect->AnchoredPosition() : engine::Vector2(0.0f);
    _startRotationQuaternion = _startTransform->Rotation();
    _startRotationEuler = engine::EulerAngles(_startRotationQuaternion);
    _startScale = _startTransform->LocalScale();
}

void TweenPositionRotationScaleEffect::Apply(float e, float scaleAt, bool anchored) {
    engine::Transform& target = *_targetTransform;
    if (_useAnchoredPosition) {
        _targetTransformRect->SetAnchoredPosition(
            glm::mix(_startPosition2, _endTransformRect->AnchoredPosition(), engine::Clamp01(e)));
    }
    // The final pose writes the position in every case, after the anchored one.
    if (!_useAnchoredPosition || anchored) {
        // Start and end must be read in the space that is written below, so the flag chosen here
        // has to match the one in CacheStart.
        const engine::Vector3 end =
            _isPositionLocal ? _endTransform->LocalPosition() : _endTransform->Position();
        const engine::Vector3 at = glm::mix(_startPosition3, end, engine::Clamp01(e));
        if (_isPositionLocal) {
            target.SetLocalPosition(at);
        } else {
            target.SetPosition(at);
        }
    }
    // Euler mode moves each angle by itself: from 350 to 10 degrees it passes 180 at the halfway
    // point instead of crossing 360.
    if (_interpolateRotationInEuler) {
        const engine::Vector3 end = engine::EulerAngles(_endTransform->Rotation());
        target.SetRotation(engine::Euler(glm::mix(_startRotationEuler, end, engine::Clamp01(e))));
    } else {
        target.SetRotation(engine::Slerp(_startRotationQuaternion, _endTransform->Rotation(), e));
    }
    // The custom curve gives a uniform scale and ignores both the start and the end scale. Its
    // value is not clamped, so it can overshoot, unlike the mix.
    target.SetLocalScale(_useCustomScaleCurve
                             ? engine::Vector3(1.0f) * _scaleCurve.Evaluate(scaleAt)
                             : glm::mix(_startScale, _endTransform->LocalScale(), engine::Clamp01(e)));
}

engine::Routine TweenPositionRotationScaleEffect::CRT() {
    engine::Transform& target = *_targetTransform;
    if (_useAnchoredPosition) {
        _targetTransformRect->SetAnchoredPosition(_startTransformRect->AnchoredPosition());
    } else if (_isPositionLocal) {
        target.SetLocalPosition(_startTransform->LocalPosition());
    } else {
        target.SetPosition(_startTransform->Position());
    }
    target.SetRotation(_startTransform->Rotation());
    target.SetLocalScale(_startTransform->LocalScale());
    CacheStart();
    for (float t = 0.0f; t < _duration; t += engine::Time::Delta()) {
        const float p = t / _duration;
        // The scale curve gets the raw progress, so it is not eased a second time by _curve.
        Apply(_curve.Evaluate(p), p, false);
        co_await engine::NextFrame();
    }
    const float e1 = _curve.Evaluate(1.0f);
    Apply(e1, e1, true);
    if (_executionType == ExecutionType::UseDurationToExecute) ReportExecuted();
}

engine::Routine TweenPositionRotationScaleEffect::CRT2() {
    co_await engine::Seconds(_customExecuteDelay);
    ReportExecuted();
}
