/*
 * Watches a reference transform and the launch settings, and asks the simulation controller for a
 * new prediction when they differ from the values last remembered. Remember takes that snapshot
 * and runs before each prediction started here, so Tick compares against what the line currently
 * shows.
 */
#include "toolkit/projectiles/prediction_source_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(PredictionSourceController, engine::Component) {
    FIELDS(PredictionController, PrefabToPredict, ReferenceTransform, ObstacleRootObject, Force,
           MaxIterations, _currentPosition, _currentRotation, _force, _maxIterations);
    OPERATIONS(CalculatePrediction, SpawnPrefab);
}

void PredictionSourceController::Remember() {
    _currentPosition = ReferenceTransform->Position();
    _currentRotation = ReferenceTransform->Rotation();
    _force = Force;
    // The clamped value goes back into the public field, so a setting of 5000 becomes 1000 once
    // and Tick does not see a difference on every frame.
    MaxIterations = std::clamp(MaxIterations, 1, 1000);
    _maxIterations = MaxIterations;
}

void PredictionSourceController::Started() {
    // Obstacles are copied before the first prediction so that it can already hit them.
    PredictionController->CopyAllObstacles(ObstacleRootObject.Get());
    Remember();
    CalculatePrediction();
}

void PredictionSourceController::Tick() {
    // For unit quaternions the dot product below is the cosine of half the angle between them, so
    // its threshold is about 0.16 degrees. The absolute value is needed because a quaternion and
    // its negation are the same rotation.
    const bool moved = engine::SqrMagnitude(ReferenceTransform->Position() - _currentPosition) >=
                       engine::kVectorEpsilon * engine::kVectorEpsilon;
    // Rotations closer than this turn alike.
    const bool turned =
        std::abs(engine::Dot(ReferenceTransform->Rotation(), _currentRotation)) < 1.0f - 1e-6f;
    if (moved || turned || Force != _force || MaxIterations != _maxIterations) {
        Remember();
        CalculatePrediction();
    }
    if (engine::World::Current().GetInput().KeyPressed(engine::Key::Space)) SpawnPrefab();
}

void PredictionSourceController::CalculatePrediction() {
    PredictionController->CalculatePrediction(PrefabToPredict.Get(), ReferenceTransform->Position(),
                                              ReferenceTransform->Forward() * Force, MaxIterations);
}

void PredictionSourceController::SpawnPrefab() {
    engine::GameObject& spawned = engine::World::Current().Instantiate(
        *PrefabToPredict, ReferenceTransform->Position(), ReferenceTransform->Rotation());
    // An impulse changes speed by Force divided by mass: 10 on a body of mass 2 adds 5 units per
    // second.
    spawned.GetComponent<engine::Rigidbody>()->AddForce(ReferenceTransform->Forward() * Force,
                                                        engine::ForceMode::Impulse);
}
