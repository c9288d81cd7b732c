// Decides what a prediction launches, from where and how hard, recomputes it when any of that changes and
// launches a real object on the space key.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "toolkit/projectiles/prediction_simulation_controller.h"

// MaxIterations is kept within 1..1000, also for the first prediction.
class PredictionSourceController : public engine::Component {
public:
    static void Describe(engine::Type<PredictionSourceController>& type);

    void CalculatePrediction();
    // A real instance at the reference pose in the active scene, given the same impulse.
    void SpawnPrefab();

    engine::Ref<PredictionSimulationController> PredictionController;
    engine::Ref<engine::GameObject> PrefabToPredict;     // a template with a rigid body
    engine::Ref<engine::Transform> ReferenceTransform;   // launch point and direction (forward)
    engine::Ref<engine::GameObject> ObstacleRootObject;  // its direct children are the obstacles
    float Force = 10.0f;                                 // impulse along the forward axis
    int MaxIterations = 10;                              // physics steps per prediction

private:
    void Started() override;
    void Tick() override;
    void Remember();

    engine::Vector3 _currentPosition{0.0f};
    engine::Quaternion _currentRotation{0.0f, 0.0f, 0.0f, 0.0f};
    float _force = 0.0f;
    int _maxIterations = 0;
};
