/*
 * Animates the z and w components of a material vector from two curves, leaving x and y as first
 * read. CustomExecute starts the tween in CRT and settles when the step reports itself: at once,
 * at the end of CRT, or after a separate wait in CRT2. The three cases exclude one another, so a
 * run reports no more than once.
 */
#include "effects/materials/material_uv_tween_effect.h"

#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"
#include "engine/render/material_property_id.h"

DESCRIBE(MaterialUVTweenEffect, SequenceEffectBase) {
    FIELDS(_material, _duration, _curveX, _curveY, _uvID, _executeImmediately, _useDurationToExecute,
           _customExecuteDelay);
}

void MaterialUVTweenEffect::CustomExecute() {
    StartRoutine("CRT", CRT());
    if (_executeImmediately) {
        ReportExecuted();
    } else if (!_useDurationToExecute) {
        StartRoutine("CRT2", CRT2());
    }
}

engine::Routine MaterialUVTweenEffect::CRT() {
    const std::string uv = engine::MaterialPropertyName(engine::MaterialPropertyID(_uvID));
    engine::Vector4 v = _material->GetVector(uv);
    for (float t = 0.0f; t < _duration;) {
        v.z = _curveX.Evaluate(t / _duration);
        v.w = _curveY.Evaluate(t / _duration);
        _material->SetVector(uv, v);
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The loop ends without having drawn progress 1, so the end pose is written here. With
    // _duration 0 the loop is skipped, which also avoids dividing by zero.
    v.z = _curveX.Evaluate(1.0f);
    v.w = _curveY.Evaluate(1.0f);
    _material->SetVector(uv, v);
    if (!_executeImmediately && _useDurationToExecute) ReportExecuted();
}

engine::Routine MaterialUVTweenEffect::CRT2() {
    co_await engine::Seconds(_customExecuteDelay);
    ReportExecuted();
}
