// Predicting a throw in a second physics world, against the throw the real body then makes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "support/test_world.h"
#include "toolkit/projectiles/prediction_simulation_controller.h"
#include "toolkit/projectiles/prediction_source_controller.h"

using namespace engine;

namespace {

// The source comes first, so it starts before the simulator.
struct Range {
    // Writes the ball prefab before the scene is loaded, because the scene names it by path. The
    // iteration count is a parameter so that a test can start with a value outside the accepted
    // range.
    explicit Range(TestWorld& world, int iterations = 90) {
        world.WriteFile("tests/ball.yaml", R"(
name: Ball
components:
  - SphereCollider: {_radius: 0.25}
  - Rigidbody: {}
)");
        // The text goes through fmt, so literal braces are doubled and the single {} takes the
        // iteration count. The floor is centred at -0.5 and 1 thick, which puts its top at y = 0.
        // Wall hangs below Decor, one level deeper than the direct children of Obstacles.
        world.LoadScene(fmt::format(R"(objects:
  - name: Source
    position: [0, 2, 0]
    rotation: [-45, 0, 0]
    components:
      - PredictionSourceController: {{PredictionController: /Simulator, PrefabToPredict: tests/ball.yaml,
                                      ReferenceTransform: ., ObstacleRootObject: /Obstacles, Force: 6,
                                      MaxIterations: {}}}
  - name: Simulator
    components: [LineRenderer, PredictionSimulationController]
  - name: Obstacles
    children:
      - name: Floor
        position: [0, -0.5, 0]
        components: [{{BoxCollider: {{_size: [40, 1, 40], _bounce: 0.5}}}}]
      - name: Decor
        children:
          - {{name: Wall, position: [6, 1, 0], components: [{{BoxCollider: {{_size: [0.2, 10, 10]}}}}]}}
)",
                                    iterations));
        // Both pointers refer to components the world owns, so line must not be used once
        // Simulator has been destroyed.
        source = world->FindObject("Source")->GetComponent<PredictionSourceController>();
        line = world->FindObject("Simulator")->GetComponent<LineRenderer>();
    }
    PredictionSourceController* source;
    LineRenderer* line;
};

}  // namespace

TEST(TrajectoryPrediction, ThePredictedLineIsWhereTheRealBodyFlies) {
    TestWorld world;
    Range range(world);
    ASSERT_EQ(range.line->Positions().size(), 91u) << "90 steps and the launch point";
    // A copy, so the comparison below does not depend on what later frames do to the line. Index n
    // holds the position after step n, and index 0 the launch point.
    const std::vector<Vector3> predicted = range.line->Positions();
    EXPECT_EQ(predicted[0], Vector3(0, 2, 0));

    // Space is down for a single frame, which launches the ball. That frame leaves it at the
    // launch point: the loop runs one more frame before comparing with predicted[1].
    world->GetInput().KeyDown(Key::Space);
    world.Frame(Time::FixedStep());
    world->GetInput().KeyUp(Key::Space);
    std::vector<GameObject*> balls;
    // Searching only the roots of the active scene keeps objects of the prediction scene out of
    // the count. The prefix match allows for a suffix on the instance's name.
    for (GameObject* root : world->ActiveScene().Roots()) {
        if (root->Name().starts_with("Ball")) balls.push_back(root);
    }
    ASSERT_EQ(balls.size(), 1u) << "one real ball, in the active scene";
    Rigidbody& ball = *balls[0]->GetComponent<Rigidbody>();
    // Starts above the launch height of 2, so the first step replaces it.
    float lowest = 10;
    for (int step = 1; step <= 90; ++step) {
        world.Frame(Time::FixedStep());
        lowest = std::min(lowest, ball.Position().y);
        ASSERT_LT(Distance(ball.Position(), predicted[step]), 0.01f) << "step " << step;
    }
    // The ball's radius is 0.25 and the floor's top is at 0, so its centre is near 0.25 at
    // contact; 0.3 leaves a small margin for a contact between two steps.
    EXPECT_LT(lowest, 0.3f) << "the flight reached the floor, so the bounce was predicted too";
}

TEST(TrajectoryPrediction, RecomputesOnlyOnChangeAndKeepsIterationsInRange) {
    TestWorld world;
    Range range(world, 5000);
    EXPECT_EQ(range.source->MaxIterations, 1000) << "clamped for the first prediction too";
    EXPECT_EQ(range.line->Positions().size(), 1001u);

    // A single marker point stands in for the line: a recompute would replace it with 1001 points,
    // so the size shows whether one ran.
    range.line->SetPositions({Vector3(42)});
    world.Frame();
    EXPECT_EQ(range.line->Positions().size(), 1u) << "nothing changed, nothing recomputed";

    range.source->MaxIterations = 1;
    world.Frame();
    EXPECT_EQ(range.line->Positions().size(), 2u) << "the launch point and one step";

    // The line is emptied first, because it already held two points and an unchanged size would
    // prove nothing.
    range.line->SetPositions({});
    range.source->GetTransform().SetRotation(Euler(-30, 0, 0));
    world.Frame();
    EXPECT_EQ(range.line->Positions().size(), 2u) << "turning the reference recomputes in the same frame";

    // Zero lies below the accepted range and is raised to 1 during the frame, as 5000 was lowered
    // to 1000.
    range.source->MaxIterations = 0;
    world.Frame();
    EXPECT_EQ(range.source->MaxIterations, 1);
}

// While the simulator exists, automatic stepping is off and the main world depends on it for its
// steps. The test checks the rate of those steps, then that automatic stepping returns with the
// simulator's destruction.
TEST(TrajectoryPrediction, TheMainWorldStepsThroughTheSimulatorAndAloneOnceItIsGone) {
    TestWorld world;
    Range range(world);
    EXPECT_FALSE(PhysicsService::Current().AutoStep());
    GameObject& faller =
        world.InstantiateYaml("{name: Faller, position: [5, 5, 5], components: [SphereCollider, Rigidbody]}");
    world.RunSeconds(0.5f);
    const float fell = faller.GetTransform().Position().y;
    // Half a second of free fall covers about 1.23, leaving the body near 3.77. Two steps per
    // fixed step would cover about 4.9, far outside the tolerance.
    EXPECT_NEAR(fell, 5 - 0.5f * 9.81f * 0.25f, 0.1f) << "stepped once per fixed step, as before";

    Scene* prediction = nullptr;
    for (Scene* scene : world->Scenes()) {
        if (scene->Name() == "Prediction") prediction = scene;
    }
    ASSERT_NE(prediction, nullptr);
    ASSERT_EQ(prediction->Roots().size(), 1u);
    EXPECT_EQ(prediction->Roots()[0]->GetTransform().ChildCount(), 1u) << "only the floor is an obstacle";

    world->Destroy(world->FindObject("Simulator"));
    world.Frame();
    EXPECT_TRUE(PhysicsService::Current().AutoStep());
    // The scene is read through the pointer found earlier, so this relies on the Scene object
    // outliving its unloading.
    EXPECT_FALSE(prediction->IsLoaded());
    world.RunSeconds(0.2f);
    // At about 4.9 per second the body falls roughly 1.2 more in 0.2 s and is still above the
    // floor, so the 0.1 threshold only separates moving from stopped.
    EXPECT_LT(faller.GetTransform().Position().y, fell - 0.1f) << "physics goes on without the simulator";
}
