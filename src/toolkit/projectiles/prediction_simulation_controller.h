// Predicts a throw by really simulating it: a second physics world holds copies of the obstacles, and a copy
// of the thrown object is launched there and stepped, its positions written into a line.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/physics_service.h"
#include "engine/render/line_renderer.h"

// While it exists the main world's physics advances only through its own physics step; destroying it
// gives automatic stepping back and unloads its scene. It sets itself up on first use, whichever starts
// first.
class PredictionSimulationController : public engine::Component {
public:
    static void Describe(engine::Type<PredictionSimulationController>& type);

    // Copies each direct child of the root that carries a collider of its own (with its subtree) into the
    // prediction world, once: later movement of the originals is not mirrored.
    void CopyAllObstacles(engine::GameObject* obstacleRootObject);
    void KillAllObstacles();
    // Launches a fresh copy of subject from currentPosition with an impulse and records maxIterations steps:
    // the line gets maxIterations + 1 points, the first being the launch point.
    void CalculatePrediction(engine::GameObject* subject, engine::Vector3 currentPosition,
                             engine::Vector3 force, int maxIterations);

private:
    void Started() override;
    void PhysicsTick() override;
    void Destroyed() override;
    void SetUp();
    // Copies live in the prediction scene under an inactive holder, so none of them joins the main world.
    engine::GameObject& CopyIntoPrediction(const engine::GameObject& original);

    engine::Scene* _predictionScene = nullptr;
    engine::PhysicsWorld* _currentPhysicsScene = nullptr;
    std::unique_ptr<engine::PhysicsWorld> _predictionPhysicsScene;
    engine::Ref<engine::GameObject> _dummyObject;
    std::vector<engine::Ref<engine::GameObject>> _dummyObstacleList;
    engine::Ref<engine::LineRenderer> _lineRenderer;

    engine::Ref<engine::GameObject> _holder;
    std::vector<engine::PhysicsReplica> _obstacleReplicas;
};
