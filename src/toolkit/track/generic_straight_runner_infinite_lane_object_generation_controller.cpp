/*
 * Extends a row of objects past the finish line whenever its filled end falls short of
 * _forwardOffset ahead of the source. Enabled sets the starting end from the finish line, and Tick
 * compares it with the source's z, removes old entries and then lays objects until the distance is
 * covered again.
 */
#include "toolkit/track/generic_straight_runner_infinite_lane_object_generation_controller.h"

#include <stdexcept>

#include "engine/math/random.h"
#include "engine/world/world.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

DESCRIBE(GenericStraightRunnerInfiniteLaneObjectGenerationController, engine::Component) {
    FIELDS(_myTransform, _sourceTransform, _forwardOffset, _offsetFromFinishLinePositionToFirstObject,
           _offsetBetweenObjects, _laneCount, _laneSpacing, _objectPrefab, _objectPrefabLength,
           _despawnInstancesZOffset, _lastPickupZPosition, _instanceList);
}

void GenericStraightRunnerInfiniteLaneObjectGenerationController::Enabled() {
    auto* level = engine::FindFirst<GenericStraightRunnerLevelController>();
    if (!level) throw std::runtime_error("the scene has no GenericStraightRunnerLevelController");
    // The finish line is read once here, so it must already stand in its final place; a later move
    // is not followed.
    _lastPickupZPosition =
        level->FinishLineTransform->Position().z + _offsetFromFinishLinePositionToFirstObject;
}

void GenericStraightRunnerInfiniteLaneObjectGenerationController::Tick() {
    const float source = _sourceTransform->Position().z;
    if (_lastPickupZPosition >= source + _forwardOffset) return;
    // Collected objects are destroyed by others: their entries go too.
    for (size_t i = _instanceList.size(); i-- > 0;) {
        engine::Transform* instance = _instanceList[i].Get();
        // Objects up to 10 units behind the source survive with the default offset. This sweep
        // runs only on ticks that also need new objects, so passed ones can linger until then.
        if (instance && instance->Position().z >= source + _despawnInstancesZOffset) continue;
        if (instance) engine::Destroy(instance->GetGameObject());
        _instanceList.erase(_instanceList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The end would never advance.
    if (_objectPrefabLength + _offsetBetweenObjects <= 0.0f) return;
    engine::World& world = engine::World::Current();
    do {
        const int lane = world.GetRandom().Range(0, _laneCount);
        // Lanes are centred on x = 0: three lanes 2 apart give -2, 0 and 2.
        const engine::Vector3 position(_laneSpacing * (static_cast<float>(lane) - (_laneCount - 1) * 0.5f),
                                       0.0f, _lastPickupZPosition + _offsetBetweenObjects);
        engine::GameObject& instance =
            world.Instantiate(*_objectPrefab, position, engine::kIdentity, _myTransform.Get());
        _instanceList.emplace_back(&instance.GetTransform());
        // With the defaults, an end at 100 and a source at 60, one object goes to z = 105 and the
        // end moves to 110, which meets the target of 110.
        _lastPickupZPosition += _objectPrefabLength + _offsetBetweenObjects;
    } while (_lastPickupZPosition < source + _forwardOffset);
}
