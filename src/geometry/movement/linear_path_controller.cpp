/*
 * Moves a target along a sampled polyline at a constant speed. Setup has the sampler measure the
 * path, puts the target at the start and derives TSpeed from UnitSpeed; Tick then advances
 * TCurrent and UpdatePosition applies it.
 */
#include "geometry/movement/linear_path_controller.h"

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"

using engine::Vector3;

DESCRIBE(LinearPathController, engine::Component) {
    FIELDS(LinearPathSampler, Controllable, UnitSpeed, CanUpdate, TSpeed, TSpeedFactor, TCurrent);
    OPERATIONS(Setup, SetTSpeedFactor, UpdatePosition);
}

void LinearPathController::Setup() {
    LinearPathSampler->CalculateLength();
    TCurrent = 0.0f;
    UpdatePosition();
    CanUpdate = true;
    // A path of no length has no speed in t rather than an infinite one.
    const float length = LinearPathSampler->TotalLength;
    // A speed of 5 on a path of 20 units gives 0.25 per second, so the trip takes 4 seconds. Later
    // changes to UnitSpeed need another Setup.
    TSpeed = length > 0.0f ? UnitSpeed / length : 0.0f;
}

void LinearPathController::UpdatePosition() {
    Vector3 position;
    Vector3 forward;
    // TCurrent is a fraction of the measured length, so equal steps cover equal distances whatever
    // the segment lengths.
    LinearPathSampler->GetPositionForwardFromLength(TCurrent * LinearPathSampler->TotalLength, position,
                                                    forward);
    Controllable->SetPosition(position);
    Controllable->SetRotation(engine::FromToRotation(engine::kForward, {forward.x, 0.0f, forward.z}));
}

void LinearPathController::Tick() {
    if (!CanUpdate) return;
    if (TCurrent < 1.0f) {
        TCurrent = engine::Clamp01(TCurrent + TSpeedFactor * TSpeed * engine::Time::Delta());
        UpdatePosition();
    } else {
        CanUpdate = false;
    }
}
