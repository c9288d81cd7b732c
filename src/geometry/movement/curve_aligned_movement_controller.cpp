/*
 * Moves a target along a road and applies its sideways and vertical offsets. Setup must come
 * first: it measures the road, resets the progress and lets Tick run. Each active Tick advances
 * TCurrent in the way UpdateMode chooses, then UpdatePosition turns it into a position and
 * rotation for Controllable. Once TCurrent reaches 1, the following Tick switches updating off.
 */
#include "geometry/movement/curve_aligned_movement_controller.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "geometry/track/road_distance_table.h"

using engine::Vector3;

DESCRIBE(CurveAlignedMovementController, engine::Component) {
    FIELDS(MeshGenerator, Controllable, XDeltaFactor, XLimits, UnitSpeed, CanUpdate, UpdateMode, TSpeed,
           TSpeedFactor, XCurrent, TCurrent, YCurrent, DistanceCurrent, SampleCount, _tLengthList);
    OPERATIONS(Setup, MoveDeltaXLocal, SetTSpeedFactor, UpdatePosition, PresampleDistances);
}

void CurveAlignedMovementController::Setup() {
    MeshGenerator->CalculateLength();
    XCurrent = TCurrent = YCurrent = DistanceCurrent = 0.0f;
    UpdatePosition();
    CanUpdate = true;
    const float length = MeshGenerator->TotalLength;
    TSpeed = length > 0.0f ? UnitSpeed / length : 0.0f;  // no speed in t on a road of no length
    // The table is built here for this mode only, so a later switch to PresampledDistance needs
    // its own call to PresampleDistances.
    if (UpdateMode == UpdateModeType::PresampledDistance) PresampleDistances();
}

// Only stores the offset; it shows at the next UpdatePosition. With the default factor and limits,
// a delta of 1 from 1.0 gives 3.0, held at 2.5.
void CurveAlignedMovementController::MoveDeltaXLocal(float xDelta) {
    XCurrent = engine::Clamp(XCurrent + XDeltaFactor * xDelta, XLimits.x, XLimits.y);
}

void CurveAlignedMovementController::UpdatePosition() {
    Vector3 normal;
    Vector3 forward;
    const Vector3 p = MeshGenerator->GetPositionForwardNormalForT(TCurrent, normal, forward);
    const Vector3 side = engine::Cross(normal, forward);
    Controllable->SetPosition(p + normal * YCurrent + side * XCurrent);
    // Dropping y from the direction leaves a turn about the vertical, so the target does not pitch
    // on slopes.
    Controllable->SetRotation(engine::FromToRotation(engine::kForward, {forward.x, 0.0f, forward.z}));
}

void CurveAlignedMovementController::PresampleDistances() {
    // On this error the previous table stays as it was.
    if (SampleCount < 2) {
        engine::Log::Error("SampleCount must be at least 2", this);
        return;
    }
    _tLengthList = SampleRoadDistances(*MeshGenerator, SampleCount);
}

float CurveAlignedMovementController::GetTForDistance(float distance) const {
    return RoadTForDistance(_tLengthList, distance);
}

void CurveAlignedMovementController::AdvanceByDistance(float distance) {
    const auto& table = MeshGenerator->SegmentLengthTStartEndList;
    if (table.empty() || !(distance > 0.0f)) return;
    size_t i = 0;
    while (i < table.size() && !(table[i].y <= TCurrent && TCurrent < table[i].z)) ++i;
    if (i == table.size()) i = 0;
    float remaining = distance;
    while (remaining > 0.0f && i < table.size()) {
        const Vector3& entry = table[i];
        const float span = entry.z - entry.y;
        // A segment without length or t range is stepped over, using up no distance and avoiding a
        // division by zero.
        if (entry.x <= 0.0f || span <= 0.0f) {
            TCurrent = entry.z;
        } else {
            const float toEnd = (entry.z - TCurrent) / span * entry.x;
            if (remaining < toEnd) {
                TCurrent += remaining / entry.x * span;
                return;
            }
            remaining -= toEnd;
            TCurrent = entry.z;
        }
        if (++i < table.size()) TCurrent = table[i].y;
    }
    TCurrent = std::min(TCurrent, 1.0f);
}

void CurveAlignedMovementController::Tick() {
    if (!CanUpdate) return;
    // The end position was already applied by the Tick that reached it, so nothing is moved here.
    if (TCurrent >= 1.0f) {
        CanUpdate = false;
        return;
    }
    const float dt = engine::Time::Delta();
    switch (UpdateMode) {
        case UpdateModeType::TSpeed:
            TCurrent = engine::Clamp01(TCurrent + TSpeedFactor * TSpeed * dt);
            break;
        case UpdateModeType::PresampledDistance:
            DistanceCurrent = engine::Clamp(DistanceCurrent + dt * TSpeedFactor * UnitSpeed, 0.0f,
                                            MeshGenerator->TotalLength);
            TCurrent = GetTForDistance(DistanceCurrent);
            break;
        case UpdateModeType::TDistance:
            // A negative TSpeedFactor leaves the target in place in this mode, since
            // AdvanceByDistance ignores distances that are not positive; the other modes run
            // backwards.
            AdvanceByDistance(dt * TSpeedFactor * UnitSpeed);
            break;
    }
    UpdatePosition();
}
