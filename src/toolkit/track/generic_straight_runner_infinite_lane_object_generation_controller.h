// Keeps laying objects in random lanes beyond the finish line, ahead of the runner, for an endless run-out.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

// Needs a GenericStraightRunnerLevelController in the scene when it is enabled.
class GenericStraightRunnerInfiniteLaneObjectGenerationController : public engine::Component {
public:
    static void Describe(engine::Type<GenericStraightRunnerInfiniteLaneObjectGenerationController>& type);

private:
    void Enabled() override;
    void Tick() override;

    engine::Ref<engine::Transform> _myTransform;      // parent of the generated objects
    engine::Ref<engine::Transform> _sourceTransform;  // the runner whose z drives generation
    float _forwardOffset = 50.0f;
    float _offsetFromFinishLinePositionToFirstObject = 5.0f;
    float _offsetBetweenObjects = 5.0f;
    int _laneCount = 3;
    float _laneSpacing = 2.0f;
    engine::Ref<engine::GameObject> _objectPrefab;
    float _objectPrefabLength = 5.0f;
    float _despawnInstancesZOffset = -10.0f;
    float _lastPickupZPosition = 100.0f;  // the end of the last generated object
    std::vector<engine::Ref<engine::Transform>> _instanceList;
};
