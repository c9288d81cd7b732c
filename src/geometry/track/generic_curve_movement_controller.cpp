#include "geometry/track/generic_curve_movement_controller.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "geometry/track/road_distance_table.h"

using engine::Vector3;

DESCRIBE(GenericCurveMovementController, engine::Component) {
    FIELDS(_myRigidbody, _myTransform, _curveAlignedTransformCenteredPosition, _curveAlignedTransformRotation,
           _xDeltaFactor, _xLimits, _initialUnitSpeed, _unitSpeed, _isMovingForwardAfterFinishLine,
           _movementSpeedAfterFinishLine, _movementTimeAfterFinishLineConstant,
           _movementTimeAfterFinishLineSlowdownToStop, _canMove, _canUpdate, _levelController, _xCurrent,
           _tCurrent, _currentMovementTimeAfterFinishLine, _postFinishLineForward, _tSpeedFactor,
           _distanceCurrent, _sampleCount, _tLengthList, OnStopped, OnReachTrackEnd);
    OPERATIONS(MoveDeltaXLocal, SetXCurrent, UpdateToDistance, Stop, UpdateToCurve, UpdateToCurvePostTrack,
               PresampleDistances);
}

const BezierSegment3DMeshGenerator& GenericCurveMovementController::Road() const {
    return *_levelController->MeshGenerator;
}

void GenericCurveMovementController::Setup(GenericCurveLevelController& levelController) {
    _levelController = &levelController;
    _xCurrent = 0.0f;
    _tCurrent = 0.0f;
    _unitSpeed = _initialUnitSpeed;
    OnProgressChanged.Invoke(0.0f);
    UpdateToCurve();
    _canUpdate = true;
    _distanceCurrent = 0.0f;
    PresampleDistances();
    _canMove = true;
    _isMovingForwardAfterFinishLine = false;
}

void GenericCurveMovementController::MoveDeltaXLocal(float xDelta) {
    _canMove = true;
    SetXCurrent(_xCurrent + _xDeltaFactor * xDelta);
}

void GenericCurveMovementController::SetXCurrent(float x) {
    _xCurrent = engine::Clamp(x, _xLimits.x, _xLimits.y);
}

void GenericCurveMovementController::UpdateToDistance(float newDistance) {
    _distanceCurrent = engine::Clamp(newDistance, 0.0f, Road().TotalLength);
    _tCurrent = GetTForDistance(_distanceCurrent);
    UpdateToCurve();
}

void GenericCurveMovementController::Stop() {
    _canMove = false;
    _canUpdate = false;
    OnStopped.Invoke();
}

void GenericCurveMovementController::UpdateToCurve() {
    Vector3 normal;
    Vector3 forward;
    const Vector3 p = Road().GetPositionForwardNormalForT(_tCurrent, normal, forward);
    const Vector3 side = engine::Cross(normal, forward);
    _curveAlignedTransformCenteredPosition->SetPosition(p);
    _myRigidbody->SetPosition(p + side * _xCurrent);
    _myTransform->SetPosition(_myRigidbody->Position());
    // The runner turns about world up; pieces take the road's normal.
    const engine::Quaternion rotation = engine::LookRotation(forward, engine::kUp);
    _curveAlignedTransformRotation->SetRotation(rotation);
    _curveAlignedTransformCenteredPosition->SetRotation(rotation);
}

void GenericCurveMovementController::UpdateToCurvePostTrack() {
    Vector3 normal;
    Vector3 forward;
    const Vector3 p = Road().GetPositionForwardNormalForT(1.0f, normal, forward);
    const Vector3 side = engine::Cross(normal, forward);
    _myRigidbody->SetPosition(p + side * _xCurrent + forward * _postFinishLineForward);
    _myTransform->SetPosition(_myRigidbody->Position());
    const engine::Quaternion rotation = engine::LookRotation(forward, engine::kUp);
    _curveAlignedTransformRotation->SetRotation(rotation);
    _curveAlignedTransformCenteredPosition->SetRotation(rotation);
}

void GenericCurveMovementController::PresampleDistances() {
    _tLengthList = SampleRoadDistances(Road(), _sampleCount);
    // The road's own length maps to t = 1.
    _tLengthList.back().y = Road().TotalLength;
}

float GenericCurveMovementController::GetTForDistance(float distance) const {
    return RoadTForDistance(_tLengthList, distance);
}

void GenericCurveMovementController::Tick() {
    if (!_canUpdate) return;
    const float dt = engine::Time::Delta();
    if (_isMovingForwardAfterFinishLine) {
        const float c = _movementTimeAfterFinishLineConstant;
        const float s = _movementTimeAfterFinishLineSlowdownToStop;
        const float a = _currentMovementTimeAfterFinishLine;
        if (a >= c + s) {
            OnMovementSpeedFactorChanged.Invoke(0.0f);
            _canUpdate = false;
            OnReachTrackEnd.Invoke();
            return;
        }
        if (a < c) {
            _postFinishLineForward += _movementSpeedAfterFinishLine * dt;
        } else {
            const float v = engine::Lerp(_movementSpeedAfterFinishLine, 0.0f,
                                         s > 0.0f ? engine::Clamp01((a - c) / s) : 0.0f);
            // A runner without speed reports the factor 0 rather than 0 / 0.
            OnMovementSpeedFactorChanged.Invoke(_unitSpeed != 0.0f ? engine::Clamp01(v / _unitSpeed) : 0.0f);
            _postFinishLineForward += v * dt;
        }
        UpdateToCurvePostTrack();
        _currentMovementTimeAfterFinishLine += dt;
        return;
    }
    if (!_canMove) return;
    _distanceCurrent =
        engine::Clamp(_distanceCurrent + dt * _tSpeedFactor * _unitSpeed, 0.0f, Road().TotalLength);
    _tCurrent = GetTForDistance(_distanceCurrent);
    OnProgressChanged.Invoke(_tCurrent);
    UpdateToCurve();
    if (_tCurrent >= 1.0f) {
        _isMovingForwardAfterFinishLine = true;
        _currentMovementTimeAfterFinishLine = 0.0f;
        _postFinishLineForward = 0.0f;
    }
}
