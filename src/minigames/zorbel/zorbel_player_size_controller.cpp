/*
 * Keeps two radii: the target, which moves one step as soon as a piece lands or is stolen, and the
 * last shown one, which a routine eases towards it. The pickup controller's events change the
 * target, then UpdateRadius applies it to the scale and the collider and announces the normalized
 * size.
 */
#include "minigames/zorbel/zorbel_player_size_controller.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"

DESCRIBE(ZorbelPlayerSizeController, engine::Component) {
    FIELDS(_pickupController, _transformToScale, _colliderToScale, _radiusRange, _increaseCount,
           _timeToUpdateRadius, _colliderRadiusScale, _increaseRadiusPerPickup, _currentRadius,
           _lastUpdatedRadius);
    OPERATIONS(OnAddPickup, OnRemovePickup, UpdateRadius, UpdateRadiusProperties);
}

void ZorbelPlayerSizeController::Created() {
    _pickupController->OnAddPickup.AddListener(this, &ZorbelPlayerSizeController::OnAddPickup);
    _pickupController->OnRemovePickup.AddListener(this, &ZorbelPlayerSizeController::OnRemovePickup);
    // With the range 0.5 to 1.5 and 40 steps, each piece is worth 0.025.
    _increaseRadiusPerPickup = (_radiusRange.y - _radiusRange.x) / static_cast<float>(_increaseCount);
    _currentRadius = _lastUpdatedRadius = _radiusRange.x;
    UpdateRadius();
}

float ZorbelPlayerSizeController::CurrentSizeNormalized() const {
    return engine::InverseLerp(_radiusRange.x, _radiusRange.y, _currentRadius);
}

void ZorbelPlayerSizeController::OnAddPickup() {
    _currentRadius = std::min(_currentRadius + _increaseRadiusPerPickup, _radiusRange.y);
    UpdateRadius();
}

void ZorbelPlayerSizeController::OnRemovePickup() {
    // Steps past a limit are not remembered: after 45 landings the radius is 1.5, and one steal
    // brings it to 1.475.
    _currentRadius = std::max(_currentRadius - _increaseRadiusPerPickup, _radiusRange.x);
    UpdateRadius();
}

void ZorbelPlayerSizeController::UpdateRadius() {
    if (_timeToUpdateRadius <= 0.0f) {
        UpdateRadiusProperties(_currentRadius);
        OnSizeNormalizedChanged.Invoke(CurrentSizeNormalized());
        return;
    }
    // Only one ease may write the radius. The new one starts from the last shown value, so a
    // change in mid-ease causes no jump: shown at 0.51 with a new target of 0.55, it runs from
    // 0.51 over the full time.
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

engine::Routine ZorbelPlayerSizeController::CRT() {
    const float start = _lastUpdatedRadius;
    const float end = _currentRadius;
    for (float t = 0.0f; t < _timeToUpdateRadius; t += engine::Time::Delta()) {
        _lastUpdatedRadius = engine::Lerp(start, end, t / _timeToUpdateRadius);
        UpdateRadiusProperties(_lastUpdatedRadius);
        OnSizeNormalizedChanged.Invoke(CurrentSizeNormalized());
        co_await engine::NextFrame();
    }
    // The loop ends once the time is used up, usually short of the target, so the exact end value
    // is written here.
    _lastUpdatedRadius = end;
    UpdateRadiusProperties(end);
    OnSizeNormalizedChanged.Invoke(CurrentSizeNormalized());
}

void ZorbelPlayerSizeController::UpdateRadiusProperties(float r) {
    _transformToScale->SetLocalScale(engine::Vector3{r});
    _colliderToScale->SetRadius(_colliderRadiusScale * r);
}
