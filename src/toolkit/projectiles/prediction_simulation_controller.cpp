/*
 * Keeps two physics worlds apart and steps both by hand. SetUp runs once, from whichever of
 * Started, CopyAllObstacles or CalculatePrediction comes first, and the rest relies on the worlds,
 * scene and holder it makes. Each obstacle or thrown object is present on the prediction side as a
 * copied game object under the holder and as a physics replica made from that copy. Obstacle pairs
 * stay until KillAllObstacles, while the thrown pair lasts for a single CalculatePrediction call.
 */
#include "toolkit/projectiles/prediction_simulation_controller.h"

#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/reflect/math_serializers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(PredictionSimulationController, engine::Component) {
    FIELDS(_dummyObject, _dummyObstacleList, _lineRenderer);
}

void PredictionSimulationController::Started() { SetUp(); }

void PredictionSimulationController::SetUp() {
    // The prediction physics world doubles as the mark that setup is done; Destroyed leaves it in
    // place, so a late call does not build a second one.
    if (_predictionPhysicsScene) return;
    engine::World& world = engine::World::Current();
    engine::PhysicsService& service = engine::PhysicsService::Current();
    service.SetAutoStep(false);
    _currentPhysicsScene = &service.Physics();
    _predictionScene = &world.CreateScene("Prediction");
    _predictionPhysicsScene = std::make_unique<engine::PhysicsWorld>();
    _predictionPhysicsScene->SetGravity(_currentPhysicsScene->Gravity());
    engine::GameObject& holder = world.CreateObject("Prediction copies");
    holder.SetActive(false);
    world.MoveToScene(holder, *_predictionScene);
    _holder = &holder;
    _lineRenderer = GetComponent<engine::LineRenderer>();
}

void PredictionSimulationController::PhysicsTick() {
    // Until SetUp turns automatic stepping off, a step here would come on top of the engine's own.
    if (_currentPhysicsScene) engine::PhysicsService::Current().Simulate(engine::Time::FixedStep());
}

void PredictionSimulationController::Destroyed() {
    // Copies and replicas go first, while the scene and physics world that hold them still exist.
    KillAllObstacles();
    if (!_predictionPhysicsScene) return;
    engine::PhysicsService::Current().SetAutoStep(true);
    engine::World::Current().UnloadScene(*_predictionScene);
    _currentPhysicsScene = nullptr;
}

engine::GameObject& PredictionSimulationController::CopyIntoPrediction(const engine::GameObject& original) {
    return engine::World::Current().Instantiate(original, &_holder->GetTransform());
}

// Calls add up: copying the same root twice without KillAllObstacles in between leaves two sets of
// obstacles.
void PredictionSimulationController::CopyAllObstacles(engine::GameObject* obstacleRootObject) {
    SetUp();
    for (engine::Transform* child : obstacleRootObject->GetTransform().Children()) {
        engine::GameObject& original = child->GetGameObject();
        if (!original.GetComponent<engine::Collider>()) continue;
        engine::GameObject& copy = CopyIntoPrediction(original);
        // The copy hangs under the holder instead of the original's root, so its pose is written
        // again from the original before the replica is made.
        copy.GetTransform().SetPositionAndRotation(child->Position(), child->Rotation());
        if (auto* renderer = copy.GetComponent<engine::MeshRenderer>()) renderer->SetIsEnabled(false);
        if (auto* renderer = copy.GetComponent<engine::SpriteRenderer>()) renderer->SetIsEnabled(false);
        _obstacleReplicas.push_back(engine::PhysicsService::Replicate(copy, *_predictionPhysicsScene));
        _dummyObstacleList.emplace_back(&copy);
    }
}

void PredictionSimulationController::KillAllObstacles() {
    for (const auto& copy : _dummyObstacleList) {
        if (copy) engine::Destroy(copy.Get());
    }
    _dummyObstacleList.clear();
    if (_predictionPhysicsScene) {
        for (auto& replica : _obstacleReplicas)
            engine::PhysicsService::Release(replica, *_predictionPhysicsScene);
    }
    _obstacleReplicas.clear();
}

void PredictionSimulationController::CalculatePrediction(engine::GameObject* subject, Vector3 currentPosition,
                                                         Vector3 force, int maxIterations) {
    SetUp();
    if (!_currentPhysicsScene || !_predictionPhysicsScene || !subject) return;
    engine::PhysicsWorld& physics = *_predictionPhysicsScene;
    if (!_dummyObject) _dummyObject = &CopyIntoPrediction(*subject);
    _dummyObject->GetTransform().SetPosition(currentPosition);
    engine::PhysicsReplica dummy = engine::PhysicsService::Replicate(*_dummyObject, physics);
    physics.AddForce(dummy.root, force, engine::ForceMode::Impulse);

    // If the replica has no root body, each recorded point is the launch position.
    const auto position = [&] { return dummy.root ? physics.Position(dummy.root) : currentPosition; };
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(maxIterations) + 1);
    points.push_back(position());
    for (int i = 1; i <= maxIterations; ++i) {
        physics.Step(engine::Time::FixedStep());
        points.push_back(position());
    }
    if (_lineRenderer) _lineRenderer->SetPositions(std::move(points));
    // The obstacle replicas stay for the next prediction, but this one must leave or the next
    // throw could collide with it.
    engine::PhysicsService::Release(dummy, physics);
    engine::Destroy(_dummyObject.Get());
    // Clearing the reference makes the next call copy its own subject instead of reusing this one.
    _dummyObject = {};
}
