// TweenPositionRotationScaleEffect: a step that carries a transform from a start pose to an end pose.
#pragma once

#include "effects/sequence/sequence_effect_base.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/transform.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"

class TweenPositionRotationScaleEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<TweenPositionRotationScaleEffect>& type);

    // When the step reports completion.
    enum class ExecutionType { ExecuteImmediately, UseDurationToExecute, UseCustomExecuteDelay };
    FRIEND_ENUM_NAMES(ExecutionType, ExecuteImmediately, UseDurationToExecute, UseCustomExecuteDelay)

    void SetTarget(engine::Ref<engine::Transform> t) { _targetTransform = t; }

private:
    // A second Execute while one runs starts a second tween beside it.
    void CustomExecute() override;
    engine::Routine CRT();
    engine::Routine CRT2();
    void CacheStart();
    // The pose at eased progress e (clamped); the scale curve reads `scaleAt`.
    void Apply(float e, float scaleAt, bool anchored);

    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<engine::Transform> _startTransform;
    engine::Ref<engine::Transform> _endTransform;  // read anew every frame
    engine::Ref<engine::RectTransform> _targetTransformRect;
    engine::Ref<engine::RectTransform> _startTransformRect;
    engine::Ref<engine::RectTransform> _endTransformRect;
    bool _useCameraManagerTransformAsTarget = false;
    bool _interpolateRotationInEuler = false;
    bool _useAnchoredPosition = false;
    bool _isPositionLocal = false;
    bool _useCustomScaleCurve = false;
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _duration = 0.5f;  // seconds of game time
    ExecutionType _executionType = ExecutionType::UseDurationToExecute;
    float _customExecuteDelay = 0.25f;
    engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector3 _startPosition3{0.0f};
    engine::Vector2 _startPosition2{0.0f};
    engine::Quaternion _startRotationQuaternion{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _startRotationEuler{0.0f};
    engine::Vector3 _startScale{0.0f};
};
