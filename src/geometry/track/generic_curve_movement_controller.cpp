/*
 * Moves a runner in two phases, both stepped by Tick. On the road, distance is the leading value:
 * speed and time advance it, the sampled table turns it into t, and t gives the pose. Past the
 * road the pose stays at t = 1 and a straight offset grows until the timed run-out ends. The
 * sideways offset is held twice, as the wanted _xCurrent and the placed _xPlaced, and a frame's
 * motion brings the second to the first. Setup comes before any motion, since it supplies the road
 * and fills the table.
 */
#include "geometry/track/generic_curve_movement_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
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
    _xPlaced = 0.0f;
    _tCurrent = 0.0f;
    _unitSpeed = _initialUnitSpeed;
    OnProgressChanged.Invoke(0.0f);
    // Poses the runner at the start at once; it reads _tCurrent and _xPlaced, so both are reset
    // above.
    UpdateToCurve();
    _canUpdate = true;
    _distanceCurrent = 0.0f;
    PresampleDistances();
    _canMove = true;
    _isMovingForwardAfterFinishLine = false;
    // Time left from an earlier run would otherwise lengthen the first frame's step.
    _secondsNotRun = 0.0f;
}

// Only the wanted offset changes here; the body follows in Tick. With the default factor 8 and
// limits of 2.5, a drag of 0.1 from 2.0 asks for 2.8 and is held at 2.5. After Stop, _canUpdate is
// still off, so a drag alone does not restart motion.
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
    _secondsNotRun = 0.0f;
    _canMove = false;
    _canUpdate = false;
    OnStopped.Invoke();
}

void GenericCurveMovementController::UpdateToCurve() {
    Vector3 normal;
    Vector3 forward;
    const Vector3 p = Road().GetPositionForwardNormalForT(_tCurrent, normal, forward);
    // The offset runs at right angles to the road's normal, so on a banked road the runner stays
    // in the road's plane.
    const Vector3 side = engine::Cross(normal, forward);
    _curveAlignedTransformCenteredPosition->SetPosition(p);
    // The body is placed first and the transform copies it, so both agree within the frame;
    // MoveOnRoad reads the body's position back between slices.
    _myRigidbody->SetPosition(p + side * _xPlaced);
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
    // The run-out does not sweep sideways: the body takes the wanted offset in one step.
    _xPlaced = _xCurrent;
    _myRigidbody->SetPosition(p + side * _xPlaced + forward * _postFinishLineForward);
    _myTransform->SetPosition(_myRigidbody->Position());
    const engine::Quaternion rotation = engine::LookRotation(forward, engine::kUp);
    _curveAlignedTransformRotation->SetRotation(rotation);
    _curveAlignedTransformCenteredPosition->SetRotation(rotation);
}

void GenericCurveMovementController::PresampleDistances() {
    // The lookup gives 1 when no entry lies beyond the distance. If the last entry kept a polyline
    // sum above TotalLength, the clamped distance would give a t just under 1 and Tick would not
    // begin the run-out.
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
        // Tested before this frame's step, so the end is reported on the frame after the last
        // run-out movement.
        if (a >= c + s) {
            OnMovementSpeedFactorChanged.Invoke(0.0f);
            // Cleared before the event, so that a listener which calls Setup keeps the _canUpdate
            // that Setup turns on.
            _canUpdate = false;
            OnReachTrackEnd.Invoke();
            return;
        }
        if (a < c) {
            _postFinishLineForward += _movementSpeedAfterFinishLine * dt;
        } else {
            // Speed falls linearly over the slowdown. With c = 1, s = 2, a = 2 and a speed of 10,
            // half the slowdown has passed and v is 5; a _unitSpeed of 10 then reports the factor
            // 0.5.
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
    // This gate holds back road motion only; a run-out that has begun goes on without it.
    if (!_canMove) return;
    MoveOnRoad(dt);
    OnProgressChanged.Invoke(_tCurrent);
    // Progress has already been reported for this frame, so listeners get the final t before the
    // run-out, which takes its first step in the next Tick.
    if (_tCurrent >= 1.0f) {
        _isMovingForwardAfterFinishLine = true;
        _currentMovementTimeAfterFinishLine = 0.0f;
        _postFinishLineForward = 0.0f;
    }
}

namespace {

// The triggers that a body of `radius` at `centre` is in: what it passes through, and what a frame could
// carry it past.
std::vector<engine::ColliderId> TriggersAt(engine::Vector3 centre, float radius) {
    const engine::PhysicsWorld& physics = engine::PhysicsService::Current().Physics();
    std::vector<engine::ColliderId> found =
        physics.OverlapSphere(centre, radius, {.triggers = engine::QueryTriggers::Hit});
    // Solid colliders must not cut a frame short, so only triggers are kept; an id with no
    // collider behind it is dropped too.
    std::erase_if(found, [&](engine::ColliderId id) {
        const engine::Collider* collider = engine::ColliderOfUserId(physics.UserId(id));
        return !collider || !collider->IsTrigger();
    });
    return found;
}

}  // namespace

void GenericCurveMovementController::MoveOnRoad(float dt) {
    // Takes the leftover time and clears it in one step; it is set again below only if this frame
    // is cut short as well.
    const float seconds = dt + std::exchange(_secondsNotRun, 0.0f);
    const float from = _distanceCurrent;
    const float length = Road().TotalLength;
    const float to = engine::Clamp(from + seconds * _tSpeedFactor * _unitSpeed, 0.0f, length);
    const float xFrom = _xPlaced;
    const float xTo = _xCurrent;
    // A frame that carries the body further than its radius, across or along, goes in slices of at most
    // that, and stops at the first slice that meets a trigger it was not in at the frame's start: the next
    // physics step then meets it as it would at any frame rate. The drags of the frame came before it, so the
    // body goes across first and then along. What is not run is run in the next frames.
    const engine::Collider* body = _myRigidbody ? _myRigidbody->GetComponent<engine::Collider>() : nullptr;
    const engine::Bounds bounds = body ? body->WorldBounds() : engine::Bounds{};
    // The smallest extent is used, so a long or tall body is sliced by its thinnest side.
    const float radius = std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    const auto slicesFor = [radius](float span) {
        // A radius of 0.5 and a span of 1.2 give ceil(2.4) = 3 slices of 0.4. Without a positive
        // radius there is one slice, which avoids dividing by zero.
        return radius > 0.0f ? std::max(1, static_cast<int>(std::ceil(std::abs(span) / radius))) : 1;
    };
    // May be 0, whereas along is at least 1, so the last slice is one along the road and brings
    // the runner to the full distance.
    const int across = xTo != xFrom ? slicesFor(xTo - xFrom) : 0;
    const int along = slicesFor(to - from);
    if (across <= 1 && along <= 1) {
        // Set before UpdateToDistance, whose UpdateToCurve reads it.
        _xPlaced = xTo;
        UpdateToDistance(to);
        return;
    }
    // The collider's centre need not be the body's origin; this offset turns each newly set
    // position into a probe centre.
    const engine::Vector3 offset = bounds.center - _myRigidbody->Position();
    // Triggers the body is already in are left out of the test, or it would stop at the first
    // slice for as long as it stayed inside one.
    const std::vector<engine::ColliderId> before = TriggersAt(bounds.center, radius);
    const int slices = across + along;
    for (int slice = 1; slice <= slices; ++slice) {
        float partAlong = 0.0f;
        if (slice <= across) {
            // If the sweep is cut here, _xPlaced keeps the part reached and the next frame sweeps
            // on from it.
            _xPlaced = engine::Lerp(xFrom, xTo, static_cast<float>(slice) / static_cast<float>(across));
            UpdateToCurve();
        } else {
            partAlong = static_cast<float>(slice - across) / static_cast<float>(along);
            UpdateToDistance(engine::Lerp(from, to, partAlong));
        }
        // After the last slice nothing is left to hold back, so it is not probed.
        if (slice == slices) break;
        const auto met = TriggersAt(_myRigidbody->Position() + offset, radius);
        if (std::any_of(met.begin(), met.end(), [&](engine::ColliderId id) {
                return std::find(before.begin(), before.end(), id) == before.end();
            })) {
            // A cut during the sideways slices has partAlong 0 and keeps the whole time. With 4
            // slices along, a cut after the first keeps three quarters: 0.03 of 0.04 seconds.
            _secondsNotRun = seconds * (1.0f - partAlong);
            break;
        }
    }
}
